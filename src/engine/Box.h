#pragma once

#include <memory>
#include <utility>

// A mutable cell that a worker fills and its creator reads later; copies share the value.
template <typename T>
class Box {
public:
    explicit Box(T first = T{}) : m_cell(std::make_shared<T>(std::move(first))) {}

    T &value() const { return *m_cell; }

private:
    std::shared_ptr<T> m_cell;
};

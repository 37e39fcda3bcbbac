#pragma once

#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

// Hands on the latest of a stream of progress lines at most once an interval: a tool that
// prints a million progress lines a second costs a few dozen repaints, and the last line still
// lands. Lives on the main thread; holds no QObject, so it may go wherever its owner goes.
class ProgressThrottle : public std::enable_shared_from_this<ProgressThrottle> {
public:
    using Apply = std::function<void(const QString &)>;
    static constexpr std::chrono::milliseconds interval{40};

    static std::shared_ptr<ProgressThrottle> make(Apply apply);

    // Applies line now when the last was applied an interval ago; otherwise keeps it, in place
    // of any kept before, for the interval's end.
    void offer(const QString &line);
    // Applies the kept line now, if any: before a line of another kind, and at the run's end.
    void flush();

private:
    explicit ProgressThrottle(Apply apply) : m_apply(std::move(apply)) {}

    Apply m_apply;
    QElapsedTimer m_sinceApplied;
    QString m_pending;
    bool m_hasPending = false;
    bool m_scheduled = false;
};

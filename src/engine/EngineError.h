#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// Why a tool was not installed. The label names the thing that failed ("yt-dlp",
// "deno checksum", …) and appears in the sentence the user reads.
struct EngineError {
    enum class Kind { badDownload, checksum, signature, unzip };

    Kind kind;
    QString label;

    static EngineError badDownload(QString label) { return {Kind::badDownload, std::move(label)}; }
    static EngineError checksum(QString label) { return {Kind::checksum, std::move(label)}; }
    static EngineError signature(QString label) { return {Kind::signature, std::move(label)}; }
    static EngineError unzip(QString label) { return {Kind::unzip, std::move(label)}; }

    QString errorDescription() const;

    friend bool operator==(const EngineError &, const EngineError &) = default;
};

// A failed install step: one of the installer's own errors, or a transport or file-system
// failure that carries the platform's own description.
class EngineFailure {
public:
    EngineFailure(EngineError error) : m_error(std::move(error)) {}
    static EngineFailure described(const QString &text);

    const std::optional<EngineError> &engineError() const { return m_error; }
    // The sentence the user reads.
    QString description() const { return m_error ? m_error->errorDescription() : m_text; }

private:
    EngineFailure() = default;
    std::optional<EngineError> m_error;
    QString m_text;
};

// A value or the failure that kept it from being made.
template <typename T>
class Expected {
public:
    Expected(T value) : m_content(std::in_place_index<0>, std::move(value)) {}
    Expected(EngineFailure failure) : m_content(std::in_place_index<1>, std::move(failure)) {}
    Expected(EngineError error) : m_content(std::in_place_index<1>, EngineFailure(std::move(error)))
    {
    }

    bool hasValue() const { return m_content.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    T &value() { return std::get<0>(m_content); }
    const T &value() const { return std::get<0>(m_content); }
    T &operator*() { return value(); }
    const T &operator*() const { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    const EngineFailure &failure() const { return std::get<1>(m_content); }

private:
    std::variant<T, EngineFailure> m_content;
};

// Makes a platform message ("Connection refused") read as a sentence.
QString asSentence(const QString &message);

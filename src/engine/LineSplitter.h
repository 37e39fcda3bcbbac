#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Cuts a byte stream into lines at every CR and every LF; empty lines are dropped. Lines are
// decoded as UTF-8, each invalid sequence becoming U+FFFD. A line longer than maxLineBytes is
// cut there and the rest of it dropped, so that a tool printing without end holds no more.
class LineSplitter {
public:
    static constexpr qsizetype maxLineBytes = qsizetype(1) << 20;

    // Calls onLine with each complete line of data, in order; an unfinished tail waits for the
    // next feed. Plain ASCII lines reuse one string, so a million progress lines cost no
    // million allocations: a handler that keeps a line shares it, and the next line then gets
    // a string of its own.
    void feed(const char *data, qsizetype size, const std::function<void(const QString &)> &onLine);
    // Appends the complete lines of data to lines; an unfinished tail waits for the next feed.
    void feed(const char *data, qsizetype size, QStringList &lines);

private:
    // Appends to the unfinished line what fits of it.
    void keep(const char *data, qsizetype size);

    QByteArray m_tail;
    bool m_tailCut = false;
    QString m_line;
};

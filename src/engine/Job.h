#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct JobResult {
    int status = -1; // the exit code, the signal number for a killed process, −1 when not started
    QByteArray output; // all of standard output when collected
    QString error;     // one line of standard error, or why the program didn't start
};

// Cuts a byte stream into lines at every CR and every LF; empty lines are dropped. Lines are
// decoded as UTF-8, each invalid sequence becoming U+FFFD.
class LineSplitter {
public:
    // Calls onLine with each complete line of data, in order; an unfinished tail waits for the
    // next feed. Plain ASCII lines reuse one string, so a million progress lines cost no
    // million allocations: a handler that keeps a line shares it, and the next line then gets
    // a string of its own.
    void feed(const char *data, qsizetype size, const std::function<void(const QString &)> &onLine);
    // Appends the complete lines of data to lines; an unfinished tail waits for the next feed.
    void feed(const char *data, qsizetype size, QStringList &lines);

private:
    QByteArray m_tail;
    QString m_line;
};

// One child process, run once, read line by line.
class Job {
public:
    using LineHandler = std::function<void(const QString &)>;

    Job();
    ~Job();
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    // Runs the program without a shell and without looking it up in PATH. Lines reach onLine
    // on the main thread, in order, all before the result does. Never throws.
    QCoro::Task<JobResult> run(QString executable, QStringList arguments, bool collect = false,
                               LineHandler onLine = {});

    // Asks a running process to terminate (SIGTERM to its process group) and remembers that
    // the user asked; returns at once.
    void stop();
    bool stoppedByUser() const { return m_stoppedByUser; }

    // The line of standard error that a caller shows: the last one beginning with "ERROR",
    // else the last one, else nothing.
    static QString errorLine(const QByteArray &standardError);

    struct Control; // shared with the run's workers

private:
    std::shared_ptr<Control> m_control;
    bool m_stoppedByUser = false;
};

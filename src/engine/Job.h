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
    // Standard error line by line, for callers that know which line names the cause: the
    // first and the last few lines, each cut to a readable length.
    QStringList errorLines;
    bool outputCut = false; // the collected output passed the limit and the process was ended
};

// One child process at a time, read line by line. A job may run again once its run has
// ended (an entry's probe and then its conversion), and stop reaches whichever runs.
//
// Two rules for the coroutines of Nubito, which all meet here first:
// - A task is kept in a named local before it is awaited (auto run = job.run(…); co_await
//   run;), never awaited as a temporary: GCC 12 destroys some temporaries of a co_await
//   expression twice.
// - A task may be started and dropped (store.start runs a download that way): a QCoro task
//   runs at once, and when its Task object goes away first, the coroutine goes on by itself
//   and frees its frame when it ends. What it touches afterwards it must check is still
//   there (a QPointer to its object).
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
    // Ends the running process without counting as the user's stop (a time limit).
    void terminate();
    // Collected output beyond this many bytes ends the process and sets outputCut; the output
    // is then empty. Every run collects at most defaultOutputLimit unless told otherwise.
    void setOutputLimit(qsizetype bytes) { m_outputLimit = bytes; }
    static constexpr qsizetype defaultOutputLimit = qsizetype(64) << 20;

    // The line of standard error that a caller shows: the last one beginning with "ERROR",
    // else the last one, else nothing.
    static QString errorLine(const QByteArray &standardError);

    struct Control; // shared with the run's workers

private:
    std::shared_ptr<Control> m_control;
    bool m_stoppedByUser = false;
    qsizetype m_outputLimit = defaultOutputLimit;
};

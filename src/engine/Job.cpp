#include "engine/Job.h"

#include "engine/Box.h"
#include "engine/Engine.h"
#include "engine/LineSplitter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QProcessEnvironment>

#include <cerrno>
#include <coroutine>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Receives the workers' posts on the main thread. It is never deleted, so that a worker that
// outlives every window still has a valid receiver.
QObject *mainThreadReceiver()
{
    static QObject *receiver = [] {
        auto *object = new QObject;
        if (auto *app = QCoreApplication::instance())
            object->moveToThread(app->thread());
        return object;
    }();
    return receiver;
}

// An argv or envp array that owns its strings.
class CStringArray {
public:
    explicit CStringArray(const QList<QByteArray> &strings) : m_strings(strings)
    {
        m_pointers.reserve(m_strings.size() + 1);
        for (QByteArray &s : m_strings)
            m_pointers.push_back(s.data());
        m_pointers.push_back(nullptr);
    }
    char **data() { return m_pointers.data(); }

private:
    QList<QByteArray> m_strings;
    std::vector<char *> m_pointers;
};

QByteArray readAll(int fd)
{
    QByteArray all;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            all.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    return all;
}

} // namespace

// What the main thread and the workers share for one run.
struct Job::Control {
    std::mutex mutex;
    pid_t pid = 0;
    bool exited = false;
    bool stopRequested = false;

    // Signals the process group while its leader has not been reaped, so the number cannot
    // belong to someone else yet. Called with the mutex held.
    void terminateLocked()
    {
        if (pid > 0 && !exited)
            ::kill(-pid, SIGTERM);
    }
};

Job::Job() : m_control(std::make_shared<Control>())
{
}

Job::~Job() = default;

void Job::stop()
{
    m_stoppedByUser = true;
    const std::lock_guard lock(m_control->mutex);
    m_control->stopRequested = true;
    m_control->terminateLocked();
}

void Job::terminate()
{
    const std::lock_guard lock(m_control->mutex);
    m_control->terminateLocked();
}

namespace {

// Standard error cut into lines.
QStringList lines(const QByteArray &standardError)
{
    // Cut by hand rather than with a static QRegularExpression: a run may still end while the
    // process exits, after such a static is gone.
    const auto isBreak = [](QChar c) {
        switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case 0x000B:
        case 0x000C:
        case 0x0085:
        case 0x2028:
        case 0x2029: return true;
        default: return false;
        }
    };
    const QString text = QString::fromUtf8(standardError);
    QStringList found;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isBreak(text[i]))
            continue;
        if (i > start)
            found.append(text.mid(start, i - start));
        start = i + 1;
    }
    return found;
}

// The first and the last lines of standard error, each cut to a readable length: a tool's
// cause usually stands near the top and its summary at the end.
QStringList errorLines(const QByteArray &standardError)
{
    constexpr qsizetype kept = 16;
    constexpr qsizetype width = 500;
    QStringList all = lines(standardError);
    if (all.size() > 2 * kept)
        all = all.mid(0, kept) + all.mid(all.size() - kept);
    for (QString &line : all) {
        if (line.size() > width)
            line = line.left(width - 1) + QChar(0x2026);
    }
    return all;
}

} // namespace

QString Job::errorLine(const QByteArray &standardError)
{
    const QStringList all = lines(standardError);
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->startsWith(QLatin1String("ERROR")))
            return *it;
    }
    return all.isEmpty() ? QString() : all.last();
}

namespace {

struct RunState {
    QString executable;
    QStringList arguments;
    QList<QByteArray> environment;
    bool collect = false;
    qsizetype outputLimit = -1; // none when negative
    Job::LineHandler onLine;
    // Used on the main thread only.
    LineSplitter splitter;
    QList<QByteArray> chunks; // read but not yet cut into lines
    bool delivering = false;
    bool ended = false; // the result came while lines were still being handed on
    JobResult result;
    std::coroutine_handle<> waiter;
};

// Hands the lines of one read to onLine, on the main thread. A handler that spins an event
// loop of its own would get the next read in the middle of this one; it waits instead, so that
// the order holds and the line in hand is not overwritten.
void deliver(RunState &state, QByteArray bytes)
{
    state.chunks.append(std::move(bytes));
    if (state.delivering)
        return;
    state.delivering = true;
    while (!state.chunks.isEmpty()) {
        const QByteArray chunk = state.chunks.takeFirst();
        state.splitter.feed(chunk.constData(), chunk.size(), state.onLine);
    }
    state.delivering = false;
    if (std::exchange(state.ended, false))
        state.waiter.resume(); // every line is out: now the result
}

// Hands the result back on the main thread, after every line.
void resumeWithResult(const std::shared_ptr<RunState> &state)
{
    if (state->delivering)
        state->ended = true; // deliver resumes once the lines in hand are out
    else
        state->waiter.resume();
}

JobResult failedToStart(const QString &why)
{
    JobResult result;
    result.error = why;
    result.errorLines = {why};
    return result;
}

// Runs on the first worker: launches the process, reads standard output, waits for the rest.
void work(const std::shared_ptr<RunState> &state, const std::shared_ptr<Job::Control> &control)
{
    QObject *receiver = mainThreadReceiver();
    auto finish = [&] {
        QMetaObject::invokeMethod(
            receiver, [state] { resumeWithResult(state); }, Qt::QueuedConnection);
    };

    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        state->result = failedToStart(QString::fromLocal8Bit(std::strerror(errno)));
        return finish();
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        state->result = failedToStart(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(out[0]);
        ::close(out[1]);
        return finish();
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGCHLD})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // A group of its own, so that stopping also reaches the programs it started (ffmpeg).
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF
                                              | POSIX_SPAWN_SETPGROUP);

    QList<QByteArray> argvStrings{QFile::encodeName(state->executable)};
    for (const QString &argument : std::as_const(state->arguments))
        argvStrings.append(argument.toUtf8());
    CStringArray argv(argvStrings);
    CStringArray envp(state->environment);

    pid_t pid = 0;
    int spawnError = 0;
    {
        const std::lock_guard lock(control->mutex);
        spawnError = ::posix_spawn(&pid, argvStrings.first().constData(), &actions, &attributes,
                                   argv.data(), envp.data());
        if (spawnError == 0) {
            control->pid = pid;
            control->exited = false;    // a job may run again
            if (control->stopRequested) // stopped before it had started
                control->terminateLocked();
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(out[1]);
    ::close(err[1]);

    if (spawnError != 0) {
        ::close(out[0]);
        ::close(err[0]);
        state->result = failedToStart(QStringLiteral("Couldn't start %1 (%2).")
                                          .arg(QFileInfo(state->executable).fileName(),
                                               QString::fromLocal8Bit(std::strerror(spawnError))));
        return finish();
    }

    Box<QByteArray> standardError;
    std::thread errorReader([fd = err[0], standardError] { standardError.value() = readAll(fd); });

    // Each read goes to the main thread as it is, and is cut into lines there: one post per
    // read keeps the main thread's queue short, and no list of strings is built here only to
    // be freed there.
    constexpr qsizetype readSize = 65536;
    QByteArray buffer;
    for (;;) {
        if (buffer.isNull())
            buffer = QByteArray(readSize, Qt::Uninitialized);
        const ssize_t n = ::read(out[0], buffer.data(), readSize);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (state->collect && !state->result.outputCut) {
            if (state->outputLimit >= 0 && state->result.output.size() + n > state->outputLimit) {
                // Read on to the end, so that the process isn't left blocked on a full pipe.
                state->result.outputCut = true;
                state->result.output.clear();
                const std::lock_guard lock(control->mutex);
                control->terminateLocked();
            } else {
                state->result.output.append(buffer.constData(), n);
            }
        }
        if (!state->onLine)
            continue;
        // A short read is copied, so that a trickle of single lines doesn't hold a whole
        // buffer each.
        QByteArray bytes;
        if (n < readSize / 4) {
            bytes = QByteArray(buffer.constData(), n);
        } else {
            buffer.resize(n);
            bytes = std::exchange(buffer, QByteArray());
        }
        QMetaObject::invokeMethod(
            receiver,
            [state, bytes = std::move(bytes)]() mutable { deliver(*state, std::move(bytes)); },
            Qt::QueuedConnection);
    }
    ::close(out[0]);
    errorReader.join();
    ::close(err[0]);

    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0
           && errno == EINTR) {
    }
    {
        const std::lock_guard lock(control->mutex);
        control->exited = true;
    }
    int wstatus = 0;
    pid_t reaped = -1;
    while ((reaped = ::waitpid(pid, &wstatus, 0)) < 0 && errno == EINTR) {
    }
    const int waitError = reaped == pid ? 0 : errno;
    state->result.error = Job::errorLine(standardError.value());
    state->result.errorLines = errorLines(standardError.value());
    if (waitError != 0) {
        // Without its exit status the run can't count as a success.
        state->result.status = -1;
        state->result.error = QStringLiteral("Couldn't learn how %1 ended (%2).")
                                  .arg(QFileInfo(state->executable).fileName(),
                                       QString::fromLocal8Bit(std::strerror(waitError)));
    } else if (WIFEXITED(wstatus)) {
        state->result.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
        state->result.status = WTERMSIG(wstatus);
    } else {
        state->result.status = -1;
    }
    finish();
}

struct RunAwaiter {
    std::shared_ptr<RunState> state;
    std::shared_ptr<Job::Control> control;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        state->waiter = waiter;
        std::thread(work, state, control).detach();
    }
    void await_resume() const noexcept {}
};

QList<QByteArray> childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), Engine::path());
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    QList<QByteArray> entries;
    for (const QString &entry : environment.toStringList())
        entries.append(entry.toLocal8Bit());
    return entries;
}

} // namespace

QCoro::Task<JobResult> Job::run(QString executable, QStringList arguments, bool collect,
                                LineHandler onLine)
{
    mainThreadReceiver(); // made here, on the main thread
    auto state = std::make_shared<RunState>();
    state->executable = std::move(executable);
    state->arguments = std::move(arguments);
    state->environment = childEnvironment();
    state->collect = collect;
    state->outputLimit = m_outputLimit;
    state->onLine = std::move(onLine);
    RunAwaiter awaiter{state, m_control}; // named, as Job.h explains
    co_await awaiter;
    co_return std::move(state->result);
}

// The start as people meet it: from exec to the first mapped window of the real program, on an
// X server of its own (Xvfb) and on a headless Wayland compositor (sway), in a plain session
// and under the environments GNOME and KDE set, with an empty list and with 10,000 entries.
// Debian's youtubedl-gui, when installed, starts in the same rounds as a peer, and the figures
// are printed as ratios to its start. Every run has a fresh home and XDG folders; the
// environments of GNOME and KDE have a session bus of their own, as those desktops always do.
//
//   nubito_start_bench [--rounds N] [--only TEXT] [--nubito PATH] [--before PATH]
//                      [--peer PATH|--no-peer]
// --before names another build of Nubito, timed in the same rounds, for a figure before and
// after a change.

#include "LongList.h"
#include "model/ListFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
// A start without a window in this time counts as failed and adds nothing to the medians.
constexpr auto mapTimeout = std::chrono::seconds(20);

// The clock is a steady one, so a change of the system time during a run can't distort a figure.
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Process ids of the children not yet reaped: Child::start adds them, Child::stop and handOverOnce
// take them out, and fail signals whatever is left.
std::vector<pid_t> &servers()
{
    static std::vector<pid_t> pids; // ended however the benchmark ends
    return pids;
}

void fail(const std::string &why)
{
    std::fprintf(stderr, "nubito_start_bench: %s\n", why.c_str());
    // std::exit doesn't run the destructors of main's locals, so the X server and the compositor
    // would outlive the benchmark without this loop.
    for (const pid_t pid : servers())
        kill(pid, SIGTERM);
    std::exit(1);
}

// A child process started with the given arguments and environment; its standard output is
// a pipe when asked for.
struct Child {
    // -1 stands for no process and no pipe. There is no destructor, and copies share the same
    // process and descriptor, so whoever keeps a child has to call stop or reap it.
    pid_t pid = -1;
    int out = -1;

    // The first argument must be a path, as PATH is not searched here. The environment given is
    // the child's whole environment; nothing is inherited from the benchmark's. A child that can't
    // be created ends the benchmark through fail, so callers need no check.
    static Child start(const std::vector<std::string> &arguments,
                       const std::vector<std::string> &environment, bool readOutput = false,
                       int uid = -1)
    {
        // The pointers lead into the caller's strings, which outlive this call. The casts are
        // there because the exec functions take non-const pointers, though they don't write
        // through them. Both arrays must end with a null pointer.
        std::vector<char *> argv;
        for (const auto &a : arguments)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (const auto &e : environment)
            envp.push_back(const_cast<char *>(e.c_str()));
        envp.push_back(nullptr);

        Child child;
        int pipeFds[2] = {-1, -1};
        // Close-on-exec keeps both ends out of this child and of those started later. The copy
        // that becomes standard output doesn't carry the flag, so it stays open in the child.
        if (readOutput && pipe2(pipeFds, O_CLOEXEC) != 0)
            fail("no pipe");
        if (uid >= 0) {
            // The compositor refuses to run as root: it runs as the given user.
            child.pid = fork();
            if (child.pid == 0) {
                const int null = open("/dev/null", O_WRONLY);
                dup2(readOutput ? pipeFds[1] : null, 1);
                dup2(null, 2);
                // The order matters: the groups go first and the user last, because after setuid
                // the process no longer has the right to change its groups.
                if (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(uid)) != 0
                    || setuid(static_cast<uid_t>(uid)) != 0)
                    _exit(126);
                // execve returns only when it fails. Both exits use _exit, so the forked copy runs
                // none of the parent's exit handlers and doesn't flush its buffered output a
                // second time.
                execve(argv[0], argv.data(), envp.data());
                _exit(127);
            }
        } else {
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            if (readOutput)
                posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
            else
                posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
                child.pid = -1;
            posix_spawn_file_actions_destroy(&actions);
        }
        if (readOutput) {
            // The parent has to give up its writing end, or readLine would never see the end of
            // the output after the child has exited.
            close(pipeFds[1]);
            child.out = pipeFds[0];
        }
        if (child.pid < 0)
            fail("can't start " + arguments.front());
        servers().push_back(child.pid);
        return child;
    }

    // One line of its output, or nothing when it ends or the time is up.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout)
    {
        // One deadline for the whole call: output that arrives in small pieces without a newline
        // can't stretch the wait.
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            // The buffer is looked at before the pipe, as one read may bring several lines. After
            // "a\nb\nc" this call returns "a", the next one "b", and "c" waits for its newline.
            if (const auto end = buffer.find('\n'); end != std::string::npos) {
                std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                return line;
            }
            // Never negative, as poll would take that as no limit at all. With 0 it merely looks,
            // which lets drain empty the pipe without waiting.
            const auto left = std::max<long>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                       .count());
            pollfd p{out, POLLIN, 0};
            // Nothing to read means the time is up or a signal interrupted the wait. The loop then
            // works out the time left again and gives up once that is 0.
            if (poll(&p, 1, static_cast<int>(left)) <= 0) {
                if (left == 0)
                    return std::nullopt;
                continue;
            }
            char chunk[4096];
            const ssize_t n = read(out, chunk, sizeof chunk);
            // End of output or an error. A last line without a newline stays in the buffer and is
            // not returned.
            if (n <= 0)
                return std::nullopt;
            buffer.append(chunk, static_cast<size_t>(n));
        }
    }

    // Asks it to end, and makes sure it has within a few seconds.
    void stop()
    {
        // Makes a second call, or a call on a child never started, do nothing.
        if (pid < 0)
            return;
        kill(pid, SIGTERM);
        const auto deadline = Clock::now() + std::chrono::seconds(4);
        int status = 0;
        // waitpid gives 0 while the child still runs. Any other result, its id once reaped or an
        // error, ends the loop.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                // SIGKILL can't be caught or ignored, so the wait after it needs no limit.
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Once reaped, the id may be given to another process, which fail would then signal.
        std::erase(servers(), pid);
        pid = -1;
        if (out >= 0)
            close(out);
        out = -1;
    }

    // Output already read from the pipe but not yet returned as a line.
    std::string buffer;
};

// The first executable of that name in the folders of PATH, in their order, or an empty string,
// which callers take as "not installed".
std::string findProgram(const std::string &name)
{
    const char *path = std::getenv("PATH");
    const std::string folders = path ? path : "/usr/bin:/bin";
    size_t from = 0;
    while (from <= folders.size()) {
        // Without a further colon, find gives npos and min turns it into the end of the string.
        // For "/usr/bin:/bin" the folders are at 0 to 8 and 9 to 13; from then becomes 14, past
        // the size of 13, and the loop ends.
        const size_t to = std::min(folders.find(':', from), folders.size());
        const std::string candidate = folders.substr(from, to - from) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        from = to + 1;
    }
    return {};
}

enum class Display { x11, wayland };

struct Environment {
    std::string name;
    Display display;
    std::vector<std::string> variables; // what the desktop's session sets
    // Whether startOnce starts a session bus for the run and passes its address on.
    bool bus;
};

// The display servers, each started once for the whole run.
struct Xserver {
    Child server;
    std::string display;
    xcb_connection_t *connection = nullptr;

    bool start(const std::string &xvfb)
    {
        // The writing end has to survive the exec, because the server is told its number and
        // writes to it. Hence a plain pipe, with close-on-exec set on the reading end alone.
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        // With -displayfd the server picks a free display number itself and writes it once it is
        // ready, so no number can clash with a running display. With -noreset it doesn't start
        // afresh when its last client leaves.
        server = Child::start({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                               "1920x1080x24", "-nolisten", "tcp", "-noreset"},
                              {"PATH=/usr/bin:/bin"});
        // Leaves the server as the sole writer: if it dies early, readLine returns at once rather
        // than after ten seconds.
        close(fds[1]);
        // Lends the pipe to the child, so that readLine can read from it and stop closes it.
        server.out = fds[0];
        const auto number = server.readLine(std::chrono::seconds(10));
        if (!number)
            return false;
        display = ":" + *number;
        connection = xcb_connect(display.c_str(), nullptr);
        // xcb_connect never returns null; a failed connection is an object in an error state, and
        // the destructor has to release it as well.
        if (xcb_connection_has_error(connection))
            return false;
        // Every top-level window's map reaches this connection.
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // The check waits for the server's reply, so the mask is in force before the first program
        // starts and no map can be missed.
        xcb_request_check(connection, xcb_change_window_attributes_checked(
                                          connection, screen->root, XCB_CW_EVENT_MASK, &mask));
        return true;
    }

    // Throws away what the run before left behind. A stale map event would otherwise end the next
    // wait at once.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
    }

    // Waits for a window that is not a menu or tooltip to be mapped.
    bool waitForMap(Clock::time_point deadline)
    {
        const int fd = xcb_get_file_descriptor(connection);
        while (Clock::now() < deadline) {
            // The queue is emptied before the poll, because xcb may have taken events off the
            // socket already; poll would not report those.
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                // The top bit of the type marks an event sent by another client and is masked off
                // before comparing. The flag is read here because the event is freed on the next
                // line.
                const bool mapped =
                    (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                    && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return true;
            }
            pollfd p{fd, POLLIN, 0};
            // Waits at most 50 ms at a time, so the deadline is checked even when no event comes.
            poll(&p, 1, 50);
        }
        return false;
    }

    ~Xserver()
    {
        if (connection)
            xcb_disconnect(connection);
        server.stop();
    }
};

struct Compositor {
    Child server;
    Child watcher; // the compositor's window events
    QTemporaryDir home;
    std::string runtime;
    std::string socket;
    std::string ipc;
    std::string swaymsg;

    bool start(const std::string &sway)
    {
        swaymsg = findProgram("swaymsg");
        if (swaymsg.empty() || !home.isValid())
            return false;
        // It refuses to run as root; nobody runs it, and root reaches its sockets.
        const int uid = getuid() == 0 ? 65534 : -1;
        // Kept apart from the runtime folder of each timed program, which startOnce makes anew for
        // every run.
        runtime = QDir(home.path()).filePath(QStringLiteral("run")).toStdString();
        mkdir(runtime.c_str(), 0700);
        const std::string config = home.path().toStdString() + "/config";
        QFile(QString::fromStdString(config)).open(QIODevice::WriteOnly); // no bar, no wallpaper
        if (uid >= 0) {
            // QTemporaryDir gives its folder to its owner alone. The other user has to pass
            // through it to reach the configuration and the runtime folder.
            chmod(home.path().toLocal8Bit().constData(), 0755);
            chmod(config.c_str(), 0644);
            if (chown(runtime.c_str(), static_cast<uid_t>(uid), static_cast<gid_t>(uid)) != 0)
                return false;
        }
        // Runs without a screen, without input devices and with drawing in software, so neither a
        // graphics card nor a seat is needed.
        server = Child::start({sway, "-c", config},
                              {"PATH=/usr/bin:/bin", "HOME=" + home.path().toStdString(),
                               "XDG_RUNTIME_DIR=" + runtime, "WLR_BACKENDS=headless",
                               "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman"},
                              false, uid);
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            // The name of the IPC socket varies with the process, hence the pattern. Sockets are
            // neither files nor folders to QDir, which lists them only with the System filter.
            const QStringList found = QDir(QString::fromStdString(runtime))
                                          .entryList({QStringLiteral("sway-ipc.*")}, QDir::System);
            if (!found.isEmpty() && QFile::exists(QString::fromStdString(runtime + "/wayland-1"))) {
                ipc = runtime + "/" + found.constFirst().toStdString();
                // The full path, not just the name: a client looks up a bare name in its own
                // XDG_RUNTIME_DIR, and the timed programs have a different one.
                socket = runtime + "/wayland-1";
                // The -m option keeps it running and printing events, and -r keeps them as raw
                // JSON, which waitForMap searches as text.
                watcher = Child::start(
                    {swaymsg, "-s", ipc, "-m", "-r", "-t", "subscribe", R"(["window"])"},
                    {"PATH=/usr/bin:/bin"}, true);
                // It prints nothing until an event: give it the moment it needs to subscribe.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The compositor reports "new" when a window is mapped.
    bool waitForMap(Clock::time_point deadline)
    {
        // The time left is worked out again for each line. Events with another change, such as
        // "focus" or "title", are passed over and don't prolong the wait.
        while (
            const auto line = watcher.readLine(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()))) {
            if (line->find(R"("change": "new")") != std::string::npos)
                return true;
        }
        return false;
    }

    void drain()
    {
        // A wait of 0 ms returns the lines at hand and stops at the first moment without one.
        while (watcher.readLine(std::chrono::milliseconds(0))) {
        }
    }

    ~Compositor()
    {
        // The watcher is a client of the server, so it ends first.
        watcher.stop();
        server.stop();
    }
};

struct Program {
    std::string name;
    std::string path;
    // False for the peer. It decides which column a run goes to and whether the table of before
    // and after takes it in.
    bool nubito;
};

// The pointers lead to the elements of environments and to the programs in main, so these must
// stay in place while runs exist.
struct Run {
    const Environment *environment;
    const Program *program;
    // Either 0 or 10,000: any number above 0 gets the same file from longList, so another size
    // needs a change there too.
    int entries;
};

QByteArray longList()
{
    // Encoded on the first call and kept. Later calls hand out a shared copy without encoding
    // again.
    static const QByteArray bytes = ListFile::encode(LongList::items(10'000));
    return bytes;
}

// A later launch with one link, timed from exec to exit: it hands the link over to the
// instance running in that environment.
std::optional<double> handOverOnce(const std::string &program,
                                   const std::vector<std::string> &environment)
{
    // The environment must be the one the first instance has, with its runtime folder and bus, or
    // the later launch would find no instance to hand over to.
    const Clock::time_point start = Clock::now();
    Child later = Child::start({program, "https://example.com/watch?v=handed-over"}, environment);
    int status = 0;
    const bool ended = waitpid(later.pid, &status, 0) == later.pid;
    const double ms = msSince(start);
    // It has been reaped just above, so stop isn't needed, but its id has to leave the list.
    std::erase(servers(), later.pid);
    // An exit code other than 0, or an end by a signal, is no hand-over, and its time is dropped.
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return ms;
}

// One start, timed from exec to the first mapped window, in a home of its own. handOver, when
// given, gets the time of a later launch that hands a link to it.
std::optional<double> startOnce(const Run &run, Xserver *x, Compositor *wayland,
                                std::optional<double> *handOver = nullptr)
{
    // Removed with all its contents when the function returns, after the program and the bus have
    // been stopped.
    QTemporaryDir home;
    if (!home.isValid())
        fail("no temporary folder");
    const std::string root = home.path().toStdString();
    for (const char *folder : {"/.config", "/.local/share", "/.cache", "/.local/state", "/run"})
        QDir().mkpath(QString::fromStdString(root + folder));
    chmod((root + "/run").c_str(), 0700);
    if (run.entries > 0) {
        const QString data = QString::fromStdString(root + "/.local/share/Nubito");
        QDir().mkpath(data);
        // Closed at the end of this block, which puts the whole list on disk before the program
        // starts.
        QFile list(data + QStringLiteral("/downloads.json"));
        if (!list.open(QIODevice::WriteOnly) || list.write(longList()) != longList().size())
            fail("can't write the list");
    }

    // Built from nothing rather than from the caller's environment, so the desktop the benchmark
    // runs on can't influence a figure.
    std::vector<std::string> environment{
        "PATH=/usr/local/bin:/usr/bin:/bin",    "HOME=" + root,
        "XDG_CONFIG_HOME=" + root + "/.config", "XDG_DATA_HOME=" + root + "/.local/share",
        "XDG_CACHE_HOME=" + root + "/.cache",   "XDG_STATE_HOME=" + root + "/.local/state",
        "XDG_RUNTIME_DIR=" + root + "/run",     "LANG=C.UTF-8",
    };
    for (const auto &variable : run.environment->variables)
        environment.push_back(variable);
    if (run.environment->display == Display::x11) {
        environment.push_back("DISPLAY=" + x->display);
        environment.push_back("XDG_SESSION_TYPE=x11");
        environment.push_back("QT_QPA_PLATFORM=xcb");
    } else {
        environment.push_back("WAYLAND_DISPLAY=" + wayland->socket);
        environment.push_back("XDG_SESSION_TYPE=wayland");
        environment.push_back("QT_QPA_PLATFORM=wayland");
    }

    // Stays without a process in a plain session, where stop then does nothing.
    Child bus;
    if (run.environment->bus) {
        static const std::string daemon = findProgram("dbus-daemon");
        if (daemon.empty())
            fail("dbus-daemon is missing");
        // With --nofork the id stays that of the daemon itself, so stop reaches it. The address
        // goes to standard output, which is the pipe, and reading it also shows that the bus is
        // up.
        bus = Child::start({daemon, "--session", "--nofork", "--print-address=1",
                            "--address=unix:path=" + root + "/run/bus"},
                           environment, true);
        const auto address = bus.readLine(std::chrono::seconds(5));
        if (!address)
            fail("the session bus didn't start");
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + *address);
    }

    // Done as late as possible: the window events of the run before must be gone when the clock
    // starts.
    if (run.environment->display == Display::x11)
        x->drain();
    else
        wayland->drain();

    const Clock::time_point start = Clock::now();
    Child program = Child::start({run.program->path}, environment);
    const bool mapped = run.environment->display == Display::x11
                            ? x->waitForMap(start + mapTimeout)
                            : wayland->waitForMap(start + mapTimeout);
    // Taken before the hand-over and the shutdown, so neither is part of the start.
    const double ms = msSince(start);
    if (mapped && handOver) {
        // A later launch comes when the first has settled, not in the midst of its start.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        *handOver = handOverOnce(run.program->path, environment);
    }
    // The program ends before its bus, so it never loses the connection while running.
    program.stop();
    bus.stop();
    if (!mapped)
        return std::nullopt;
    return ms;
}

// Takes a copy, as it sorts. The values must not be empty, which the callers check. {3, 1, 2}
// gives 2, and {4, 1, 3, 2} gives the mean of the middle two, 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string defaultNubito(const char *self)
{
    // The benchmark is built in build/bench/start, the program in build/.
    char resolved[PATH_MAX];
    if (realpath(self, resolved)) {
        std::string path = resolved;
        // Looks in the benchmark's own folder and the two above it. From
        // build/bench/start/nubito_start_bench the third step leaves build, where nubito is found.
        for (int up = 0; up < 3 && path.find('/') != std::string::npos; ++up) {
            path.erase(path.rfind('/'));
            if (access((path + "/nubito").c_str(), X_OK) == 0)
                return path + "/nubito";
        }
    }
    // The path set when the benchmark was built, for when no program is found near it.
    return NUBITO_BINARY;
}

} // namespace

int main(int argc, char *argv[])
{
    int rounds = 11;
    std::string only;
    std::string nubito = defaultNubito(argv[0]);
    std::string peer = findProgram("youtubedl-gui");
    std::string before;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Moves the loop's own index on, so the value is not read as an option in the next step.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                fail(argument + " needs a value");
            return argv[++i];
        };
        // Text that is no number becomes 0 through atoi, and max raises that to one round.
        if (argument == "--rounds")
            rounds = std::max(1, std::atoi(value().c_str()));
        else if (argument == "--only")
            only = value();
        else if (argument == "--nubito")
            nubito = value();
        else if (argument == "--peer")
            peer = value();
        else if (argument == "--no-peer")
            peer.clear();
        else if (argument == "--before")
            before = value();
        else
            fail("usage: nubito_start_bench [--rounds N] [--only TEXT] [--nubito PATH] "
                 "[--before PATH] [--peer PATH|--no-peer]");
    }
    if (access(nubito.c_str(), X_OK) != 0)
        fail(nubito + " can't be run");

    // Both live until main returns, and their destructors then end the servers.
    Xserver x;
    const std::string xvfb = findProgram("Xvfb");
    // A missing display server is no error: its environments are left out, and the others are
    // still measured.
    const bool haveX = !xvfb.empty() && x.start(xvfb);
    Compositor wayland;
    const std::string sway = findProgram("sway");
    const bool haveWayland = !sway.empty() && wayland.start(sway);
    if (!haveX)
        std::printf("No X server: Xvfb is missing or doesn't start (Debian's xvfb).\n");
    if (!haveWayland)
        std::printf("No Wayland compositor: sway is missing or doesn't start headless (Debian's "
                    "sway, and qt6-wayland for Nubito).\n");

    const std::vector<std::string> gnome{"XDG_CURRENT_DESKTOP=GNOME", "DESKTOP_SESSION=gnome",
                                         "GDMSESSION=gnome"};
    const std::vector<std::string> kde{"XDG_CURRENT_DESKTOP=KDE", "DESKTOP_SESSION=plasma",
                                       "KDE_FULL_SESSION=true", "KDE_SESSION_VERSION=5"};
    std::vector<Environment> environments;
    for (const auto &[display, label] :
         {std::pair{Display::x11, std::string("X11")}, {Display::wayland, "Wayland"}}) {
        if ((display == Display::x11 && !haveX) || (display == Display::wayland && !haveWayland))
            continue;
        environments.push_back({label + " plain", display, {}, false});
        environments.push_back({label + " GNOME", display, gnome, true});
        environments.push_back({label + " KDE", display, kde, true});
    }
    // Matches part of the name, with upper and lower case told apart: "GNOME" keeps "X11 GNOME"
    // and "Wayland GNOME". It has to come before the runs are made, as they point into this
    // vector.
    std::erase_if(environments, [&](const Environment &e) {
        return !only.empty() && e.name.find(only) == std::string::npos;
    });

    const Program nubitoProgram{"Nubito", nubito, true};
    const Program peerProgram{"peer", peer, false};
    const Program beforeProgram{"before", before, true};
    // Up to five runs for an environment: Nubito and the earlier build with both lists, the peer
    // with none. With all six environments that makes 30 starts a round.
    std::vector<Run> runs;
    for (const Environment &environment : environments) {
        runs.push_back({&environment, &nubitoProgram, 0});
        runs.push_back({&environment, &nubitoProgram, 10'000});
        if (!before.empty()) {
            runs.push_back({&environment, &beforeProgram, 0});
            runs.push_back({&environment, &beforeProgram, 10'000});
        }
        if (!peer.empty())
            runs.push_back({&environment, &peerProgram, 0});
    }
    if (runs.empty())
        fail("nothing to measure");

    std::printf("exec → first mapped window, %d alternating rounds; %s%s\n", rounds, nubito.c_str(),
                peer.empty() ? "; no peer (install youtubedl-gui)" : "");
    // The keys are addresses of elements of runs, so nothing may be added to that vector from here
    // on.
    std::map<const Run *, std::vector<double>> figures;
    std::map<const Run *, std::vector<double>> handOvers;
    std::map<const Run *, int> failures;
    for (int round = 0; round < rounds; ++round) {
        // Each round in another order, so that no variant always follows the same one.
        std::vector<const Run *> order;
        for (const Run &run : runs)
            order.push_back(&run);
        std::rotate(order.begin(), order.begin() + (round % order.size()), order.end());
        for (const Run *run : order) {
            std::optional<double> handOver;
            // Compares the program itself, not its nubito flag, so the earlier build gets no
            // hand-over measurement.
            const bool measureHandOver = run->program == &nubitoProgram && run->entries == 0;
            if (const auto ms =
                    startOnce(*run, &x, &wayland, measureHandOver ? &handOver : nullptr))
                figures[run].push_back(*ms);
            else
                ++failures[run];
            if (handOver)
                handOvers[run].push_back(*handOver);
            std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the last one's exit
        }
        // Progress goes to standard error, so the tables can be sent to a file without it.
        std::fprintf(stderr, "\rround %d of %d", round + 1, rounds);
    }
    std::fprintf(stderr, "\n");

    std::printf("%-16s %14s %14s %14s %10s %10s\n", "environment", "Nubito empty", "Nubito 10,000",
                "peer empty", "ratio", "10k ratio");
    // The text for a column and its median, which is 0 when there is none; the ratios below test
    // for that. "no window" means that all starts failed, a dash that there was no such run.
    const auto cell = [&](const Run *run) -> std::pair<std::string, double> {
        if (!run || figures[run].empty())
            return {failures[run] ? "no window" : "—", 0};
        const double m = median(figures[run]);
        char text[64];
        std::snprintf(text, sizeof text, "%.1f ms", m);
        return {text, m};
    };
    for (const Environment &environment : environments) {
        const Run *empty = nullptr;
        const Run *full = nullptr;
        const Run *other = nullptr;
        for (const Run &run : runs) {
            if (run.environment != &environment)
                continue;
            // The peer is known by its flag. The earlier build is skipped here, as it has a table
            // of its own.
            if (!run.program->nubito)
                other = &run;
            else if (run.program != &nubitoProgram)
                continue;
            else if (run.entries == 0)
                empty = &run;
            else
                full = &run;
        }
        const auto [emptyText, emptyMs] = cell(empty);
        const auto [fullText, fullMs] = cell(full);
        const auto [peerText, peerMs] = cell(other);
        char ratio[16] = "—";
        char fullRatio[16] = "—";
        // Below 1 Nubito's window comes sooner: 300 ms against 600 ms gives 0.50. With either
        // figure missing the dash stays.
        if (peerMs > 0 && emptyMs > 0)
            std::snprintf(ratio, sizeof ratio, "%.2f", emptyMs / peerMs);
        if (peerMs > 0 && fullMs > 0)
            std::snprintf(fullRatio, sizeof fullRatio, "%.2f", fullMs / peerMs);
        std::printf("%-16s %14s %14s %14s %10s %10s\n", environment.name.c_str(), emptyText.c_str(),
                    fullText.c_str(), peerText.c_str(), ratio, fullRatio);
    }
    std::printf("medians; ratio: Nubito's empty start to the peer's; 10k ratio: Nubito's start "
                "with 10,000 entries to the peer's empty start\n");

    if (!before.empty()) {
        std::printf("\n%s before, %s after\n%-16s %14s %14s %14s %14s\n", before.c_str(),
                    nubito.c_str(), "environment", "before empty", "after empty", "before 10,000",
                    "after 10,000");
        for (const Environment &environment : environments) {
            std::string texts[4];
            for (const Run &run : runs) {
                if (run.environment != &environment || !run.program->nubito)
                    continue;
                // The list gives 0 or 2 and the build adds 0 or 1: the earlier build with 10,000
                // entries lands in column 2, the current one in 3.
                const int column =
                    (run.entries == 0 ? 0 : 2) + (run.program == &nubitoProgram ? 1 : 0);
                texts[column] = cell(&run).first;
            }
            std::printf("%-16s %14s %14s %14s %14s\n", environment.name.c_str(), texts[0].c_str(),
                        texts[1].c_str(), texts[2].c_str(), texts[3].c_str());
        }
    }

    std::printf("\n%-16s %14s %14s %10s\n", "environment", "first window", "hand-over", "ratio");
    for (const Run &run : runs) {
        // Keeps the runs whose hand-over was measured and that opened a window at least once, as
        // median needs a value.
        if (run.program != &nubitoProgram || run.entries != 0 || figures[&run].empty())
            continue;
        const double first = median(figures[&run]);
        // Every later launch in this environment failed, so the first window is shown without a
        // ratio.
        if (handOvers[&run].empty()) {
            std::printf("%-16s %11.1f ms %14s %10s\n", run.environment->name.c_str(), first,
                        "failed", "—");
            continue;
        }
        const double later = median(handOvers[&run]);
        // Three decimals, as a hand-over may be a small part of a start: 30 ms against 600 ms
        // gives 0.050.
        std::printf("%-16s %11.1f ms %11.1f ms %10.3f\n", run.environment->name.c_str(), first,
                    later, later / first);
    }
    std::printf("medians; first window: exec → first mapped window of the first launch; "
                "hand-over: exec → exit of a later launch that hands it a link; ratio: the "
                "second to the first\n");
    return 0;
}

// The headless queue against the window: how long build/nubito takes from its start until it
// answers a command on its socket, and how much memory it then holds, with a list of a few
// hundred entries. The window runs on the offscreen platform, which spares it no work of its
// own but the display's.
#include "model/ListFile.h"
#include "platform/InstanceRequest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <csignal>
#include <sys/stat.h>

namespace {

// Kilobytes of a /proc/<pid>/status field, such as VmRSS or VmHWM.
double statusMB(qint64 pid, const char *field)
{
    // The result is in megabytes, since the kernel's figure in kilobytes is divided by 1024. It is
    // 0 when the process has no status file or the file lacks the field.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For a line such as "VmRSS:   51200 kB" the name is cut off, the padding trimmed and the
        // first word taken: 51200 / 1024 gives 50. The field is passed with its colon, so that a
        // longer name can't match.
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    }
    return 0;
}

// Asks for the list over a connection of its own and counts a full line as the answer. A refused
// connection returns false, which the caller takes as "not yet" and tries again.
bool answers(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(200))
        return false;
    socket.write(InstanceRequest::encode({{QStringLiteral("request"), QStringLiteral("list")}}));
    QByteArray answer;
    // The answer, with hundreds of entries, may come in pieces, so they are gathered until the
    // newline. The wait ends when the socket closes or stays silent for five seconds.
    while (!answer.contains('\n') && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    return answer.contains('\n');
}

// Finished entries with distinct links and titles. The files they name are not created.
QList<Item> someEntries(int count)
{
    QList<Item> items;
    for (int i = 0; i < count; ++i) {
        Item item;
        item.url = QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i);
        item.title = QStringLiteral("Concert recording number %1, the whole evening").arg(i);
        item.folder = QStringLiteral("/home/someone/Downloads");
        item.state = Item::State::done;
        item.progress = 1;
        item.filePath = item.folder + QStringLiteral("/Concert %1.mp4").arg(i);
        items.append(item);
    }
    return items;
}

// The home is made once and shared by the ten iterations, so writing the list and the preferences
// stays out of the measured time.
void BM_StartUntilItAnswers(benchmark::State &state, bool headless)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("data/Nubito"));
    QDir(home.path()).mkpath(QStringLiteral("config/Nubito"));
    QDir(home.path()).mkpath(QStringLiteral("run"));
    chmod(QFile::encodeName(home.filePath(QStringLiteral("run"))).constData(), 0700);
    QFile list(home.filePath(QStringLiteral("data/Nubito/downloads.json")));
    list.open(QIODevice::WriteOnly);
    list.write(ListFile::encode(someEntries(300)));
    list.close();
    QFile preferences(home.filePath(QStringLiteral("config/Nubito/Nubito.conf")));
    preferences.open(QIODevice::WriteOnly);
    // Nothing reaches out: the tool sources lead nowhere, the weekly update has just run.
    preferences.write("[General]\nYtdlpSourceOverride=http://127.0.0.1:9\n"
                      "DenoSourceOverride=http://127.0.0.1:9\n"
                      "FFmpegSourceOverride=http://127.0.0.1:9\n"
                      "UpdateFeedOverride=http://127.0.0.1:9\nautoUpdate=false\n"
                      "lastEngineUpdate=4102444800\n");
    preferences.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    // With the display and bus of the calling session gone, the program can't reach the desktop
    // that the benchmark is run from.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (headless)
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // This lies under the XDG_RUNTIME_DIR set above; the two must change together.
    const QString socketPath = home.filePath(QStringLiteral("run/nubito/instance"));

    double resident = 0, peak = 0;
    for (auto _ : state) {
        QProcess nubito;
        nubito.setProcessEnvironment(env);
        // The clock starts before the process does, so creating the process and loading its
        // libraries count.
        QElapsedTimer clock;
        clock.start();
        nubito.start(QStringLiteral(NUBITO_BINARY),
                     headless ? QStringList{QStringLiteral("--headless")} : QStringList{});
        while (!answers(socketPath) && clock.elapsed() < 20000)
            QThread::msleep(2);
        // Taken before the pause below, so the 300 ms are not part of the figure. The unit is
        // seconds, whatever unit the report uses.
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        QThread::msleep(300); // what it does right after its start, too
        // VmRSS is what is resident now, VmHWM the highest it has been. Both are overwritten in
        // each iteration, so the counters show the last one.
        resident = statusMB(nubito.processId(), "VmRSS:");
        peak = statusMB(nubito.processId(), "VmHWM:");
        kill(static_cast<pid_t>(nubito.processId()), SIGTERM);
        // The next iteration uses the same socket path and home, so this instance has to be gone
        // first.
        nubito.waitForFinished(20000);
    }
    state.counters["resident_MB"] = resident;
    state.counters["peak_MB"] = peak;
}

} // namespace

// The manual time is what SetIterationTime was given; without it the report would include the
// pause and the shutdown.
BENCHMARK_CAPTURE(BM_StartUntilItAnswers, headless, true)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUntilItAnswers, window, false)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

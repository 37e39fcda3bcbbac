// The list's figures with a downloads.json of 10,000 entries: how soon after the process
// starts the window is painted and how much memory it then holds, and what one progress line
// of a running entry costs the main thread. A bare Qt window (one painting delegate over
// 10,000 rows of text) is measured beside them in the same run.
#include "LongList.h"
#include "app/NubitoApp.h"
#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "model/Item.h"
#include "model/ListFile.h"
#include "model/Store.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopPorts.h"
#include "platform/Preferences.h"
#include "ui/ItemListView.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QProcess>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

// Shared by the application's list file and the bare window, so that both are measured over the
// same number of rows.
constexpr qsizetype entries = 10000;
const QSize windowSize(660, 580);

// Seconds and nanoseconds joined into milliseconds: 12 s and 345,678,900 ns give 12345.6789.
// CLOCK_MONOTONIC is the same for all processes of the system, which lets BM_FirstPaint subtract
// its own reading from one that its child printed.
double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double residentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line reads like "VmRSS:   204800 kB". Dropping the six characters of the key and
        // trimming leaves the number before the first space, and 204800 kB / 1024 gives 200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    }
    return 0;
}

// A home for the application: $XDG_DATA_HOME/Nubito/downloads.json and the preferences.
struct Home {
    // The folder has to exist before the list is written into it. The temporary directory goes
    // away with this object, so it must outlive the processes and stores that read from it.
    Home()
    {
        QDir().mkpath(dataDir());
        (void)writeFileAtomically(dataDir() + QStringLiteral("/downloads.json"),
                                  ListFile::encode(LongList::items(entries)));
    }
    QString data() const { return dir.filePath(QStringLiteral("data")); }
    QString config() const { return dir.filePath(QStringLiteral("config")); }
    QString dataDir() const { return data() + QStringLiteral("/Nubito"); }
    QTemporaryDir dir;
};

// The bare window's rows: a title and a bar, painted by one delegate.
class BareDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // In a row 660 wide and 62 high, r is 628 by 50. The text gets the upper 20 pixels from x
        // = 116, and the bar lies 24 below the top of r, 468 wide and 4 high.
        const QRect r = option.rect.adjusted(16, 6, -16, -6);
        painter->drawText(r.adjusted(100, 0, 0, -30), index.data().toString());
        painter->fillRect(QRect(r.left() + 100, r.top() + 24, r.width() - 160, 4), Qt::lightGray);
    }
    // The same for each row and without looking at the text, as setUniformItemSizes in BareWindow
    // requires.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {400, 62};
    }
};

// Repaints a changed row alone, as the list of entries does.
class BareView : public QListView {
protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles) override
    {
        // Calls the base of QListView directly and so skips QListView's own handling of a change.
        // That is enough only because a change of text never alters a row's height here.
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    }
};

struct BareWindow {
    BareWindow()
    {
        QStringList titles;
        titles.reserve(entries);
        for (qsizetype i = 0; i < entries; ++i)
            titles.append(QStringLiteral("Entry ") + QString::number(i));
        model.setStringList(titles);
        view.setUniformItemSizes(true);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        view.resize(windowSize);
    }
    // The view keeps plain pointers to the model and the delegate. It is declared last so that it
    // is destroyed first, while both still exist.
    QStringListModel model;
    BareDelegate delegate;
    BareView view;
};

// Runs in a child process: builds the window of kind, and when it has been painted prints
// the monotonic clock and the resident memory.
int firstPaint(const QString &kind)
{
    // Declared ahead of the branches so that whatever is built lives until exec() returns. They
    // are destroyed in reverse order: the window before the store it shows, and the store before
    // the preferences it points to.
    std::unique_ptr<BareWindow> bare;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Store> store;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<NubitoApp> application;
    if (kind == QLatin1String("bare")) {
        bare = std::make_unique<BareWindow>();
        bare->view.show();
    } else if (kind == QLatin1String("list")) {
        preferences = std::make_unique<Preferences>();
        // No data folder is set in this context. The process is started by BM_FirstPaint with
        // XDG_DATA_HOME pointing into its Home.
        StoreContext context;
        context.preferences = preferences.get();
        context.autoUpdateEngine = false;
        store = std::make_unique<Store>(std::move(context));
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new ItemListView(*store, nullptr, window.get()));
        window->resize(windowSize);
        window->show();
    } else {
        application = std::make_unique<NubitoApp>();
        application->show();
    }
    // Installed on the application object, this filter sees the events of each widget, so
    // whichever is painted first counts.
    struct FirstPaint : QObject {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // A filter runs before the widget gets the event, so nothing is drawn yet at this
            // point. The zero timer puts the reading off until control is back in the event loop,
            // and seen keeps later paints from printing a second pair of figures, which the parent
            // would refuse.
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                // Once this paint and the flush that follows it are done.
                QTimer::singleShot(0, [] {
                    printf("%.3f %.3f\n", clockMs(CLOCK_MONOTONIC), residentMB());
                    fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    return QApplication::exec();
}

// Times a whole process: the clock is read just before the child starts, and the child prints the
// same clock once it has painted. Start-up is therefore included and the child's shutdown is not.
// With a start at 5000.0 and a printed 5420.5 the run took 420.5 ms.
void BM_FirstPaint(benchmark::State &state, const char *kind)
{
    // Written once, outside the timed loop, so that making 10,000 entries is not part of any
    // figure and each run starts over the same folder.
    Home home;
    double paintMs = 0;
    double rss = 0;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.data());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.config());
        child.setProcessEnvironment(environment);
        const double started = clockMs(CLOCK_MONOTONIC);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--first-paint"), QString::fromLatin1(kind)});
        // False also when the child could not be started, not just after the 60 seconds.
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the window was not painted");
            break;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 2) {
            state.SkipWithError("no figures from the window");
            break;
        }
        const double elapsed = figures[0].toDouble() - started;
        paintMs += elapsed;
        rss += figures[1].toDouble();
        // The library takes seconds, while the clock readings are in milliseconds.
        state.SetIterationTime(elapsed / 1000.0);
    }
    // At least 1, so that a bench that stopped at its first run doesn't divide by zero.
    const double runs =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["first_paint_ms"] = paintMs / runs;
    state.counters["resident_MB"] = rss / runs;
}

// Waits for a paint that comes after this call: the count is taken on entry, so one delivered
// earlier doesn't end the wait. It gives up after 1000 rounds without telling the caller, and
// processEvents doesn't block when nothing is pending.
void processUntilPainted(int *paints)
{
    const int before = *paints;
    for (int i = 0; i < 1000 && *paints == before; ++i)
        QCoreApplication::processEvents();
}

// Meant for a list's viewport, the widget on which a scroll area's contents are painted. Installed
// there, it doesn't count the paints of other widgets in the window.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One progress line of the running entry at the top of 10,000: the store's handling, the
// row's dataChanged and the repaint that follows, all on the main thread.
void BM_ProgressLine(benchmark::State &state, bool mainWindow)
{
    Home home;
    QTemporaryDir bin;
    // A yt-dlp that runs until it is stopped, so that the entry is really downloading.
    const QString program = bin.filePath(QStringLiteral("yt-dlp"));
    for (const QString &tool : Engine::tools) {
        QFile file(bin.filePath(tool));
        (void)file.open(QIODevice::WriteOnly);
        // With exec the sleep takes the place of the shell, so stopping the process leaves no
        // sleeping child behind.
        file.write(tool == QLatin1String("yt-dlp") ? "#!/bin/sh\nexec sleep 600\n"
                                                   : "#!/bin/sh\nexit 0\n");
        // Closed before anything runs it, as Linux refuses to execute a file that is still open
        // for writing.
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                            | QFileDevice::ExeOwner);
    }
    Engine::setBinDirForTesting(bin.path());
    // This bench runs in the parent process, whose XDG variables are left as they were. The paths
    // into home are therefore passed explicitly, here and in context.dataDir.
    Preferences preferences(home.config() + QStringLiteral("/Nubito.conf"));
    StoreContext context;
    context.dataDir = home.dataDir();
    context.preferences = &preferences;
    context.autoUpdateEngine = false;
    Store store(std::move(context));
    QNetworkAccessManager network;
    EngineManager engine(preferences, network);
    DialogFolderChooser chooser;
    // Declared after the store, the engine and the chooser so that it is destroyed before them, as
    // the window is built on references to them.
    std::unique_ptr<QWidget> window;
    ItemListView *list = nullptr;
    if (mainWindow) {
        auto *main = new MainWindow(store, engine, chooser);
        window.reset(main);
        list = main->findChild<ItemListView *>();
    } else {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        list = new ItemListView(store, nullptr, window.get());
        layout->addWidget(list);
    }
    // findChild gives null when the main window holds no such view.
    if (!list) {
        state.SkipWithError("no list in the window");
        return;
    }
    window->resize(windowSize);
    window->show();
    PaintCounter counter;
    list->viewport()->installEventFilter(&counter);
    // Lets the first paint of the window pass, so that it isn't charged to the entry's start or to
    // a line.
    processUntilPainted(&counter.paints);

    const QUuid id = store.list().items().constFirst().id;
    store.list().resume(id);
    // Checked straight after resume(), without running the event loop: the entry must already
    // count as downloading, or the lines below would not be measured on a running one.
    if (store.list().items().constFirst().state != Item::State::downloading) {
        state.SkipWithError("the entry did not start");
        return;
    }
    // The repaint caused by the start is taken here, ahead of paintsBefore and the timed loop.
    processUntilPainted(&counter.paints);

    double wallMs = 0;
    double cpuMs = 0;
    double handleMs = 0;
    int line = 0;
    const int paintsBefore = counter.paints;
    for (auto _ : state) {
        const QString progress = QStringLiteral("PROG| %1.%2%|2.31MiB/s|00:%3|NA|NA|/tmp/a.part")
                                     .arg(line / 10 % 100)
                                     .arg(line % 10)
                                     .arg(59 - line % 60);
        ++line;
        const double wall = clockMs(CLOCK_MONOTONIC);
        // Counts just the processor time of this thread, so waiting and the work of other threads
        // show up in the wall time alone.
        const double cpu = clockMs(CLOCK_THREAD_CPUTIME_ID);
        store.downloads().handle(progress, id);
        // The store's share by itself; the elapsed time below contains it and adds the wait for
        // the repaint.
        handleMs += clockMs(CLOCK_MONOTONIC) - wall;
        processUntilPainted(&counter.paints);
        const double elapsed = clockMs(CLOCK_MONOTONIC) - wall;
        cpuMs += clockMs(CLOCK_THREAD_CPUTIME_ID) - cpu;
        wallMs += elapsed;
        state.SetIterationTime(elapsed / 1000.0);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["line_ms"] = wallMs / runs;
    state.counters["main_thread_cpu_ms"] = cpuMs / runs;
    state.counters["store_ms"] = handleMs / runs;
    // 1 when each line leads to a single repaint. A lower value means that some waits ran out
    // without one, and that their time holds up to 1000 empty rounds.
    state.counters["paints_per_line"] = (counter.paints - paintsBefore) / runs;
    // The yt-dlp started above would go on sleeping for its 600 seconds, so the entry is stopped
    // rather than left to end.
    store.list().stopAll();
    Engine::setBinDirForTesting(QString());
}

// The same over the bare window: one row's text changes and is repainted.
void BM_ProgressLineBare(benchmark::State &state)
{
    BareWindow bare;
    bare.view.show();
    PaintCounter counter;
    bare.view.viewport()->installEventFilter(&counter);
    processUntilPainted(&counter.paints);
    double wallMs = 0;
    int line = 0;
    for (auto _ : state) {
        const double wall = clockMs(CLOCK_MONOTONIC);
        // The rising number makes the text differ each time; setting an equal text would give the
        // view nothing to repaint. The signal reaches BareView::dataChanged, which updates this
        // row.
        bare.model.setData(bare.model.index(0), QStringLiteral("Entry 0 · %1%").arg(++line));
        processUntilPainted(&counter.paints);
        const double elapsed = clockMs(CLOCK_MONOTONIC) - wall;
        wallMs += elapsed;
        state.SetIterationTime(elapsed / 1000.0);
    }
    state.counters["line_ms"] = wallMs / static_cast<double>(state.iterations());
}

} // namespace

// Five runs, fixed, since each starts a process. UseManualTime makes the library report what
// SetIterationTime was given instead of its own timing of the loop.
BENCHMARK_CAPTURE(BM_FirstPaint, bare, "bare")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPaint, list, "list")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPaint, application, "application")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// No fixed count for the progress benches: the library repeats them until the manual times add up
// to enough.
BENCHMARK(BM_ProgressLineBare)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgressLine, list, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProgressLine, mainWindow, true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

int hostileChild(const QString &link); // HostileBench.cpp

// Like BENCHMARK_MAIN with a QApplication, off screen unless a platform is chosen. With
// "--first-paint <kind>" it is the child whose window is timed.
int main(int argc, char *argv[])
{
    // Has to come before QApplication, which picks its platform when constructed. The children get
    // the setting through the environment they are handed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nubito"));
    QApplication::setOrganizationName(QStringLiteral("Nubito"));
    // Both child modes are settled before the benchmark library sees the arguments, as it would
    // report these flags as unrecognized and end the program with 1. They need exactly one value
    // after the flag.
    if (argc == 3 && qstrcmp(argv[1], "--first-paint") == 0)
        return firstPaint(QString::fromLatin1(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--hostile") == 0)
        return hostileChild(QString::fromLatin1(argv[2]));
    // Takes the flags it knows out of argv, so whatever is left afterwards is a mistake on the
    // command line.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

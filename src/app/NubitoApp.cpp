#include "app/NubitoApp.h"

#include "app/AboutCommand.h"
#include "app/FinishNotices.h"
#include "app/LauncherProgress.h"
#include "app/UpdaterController.h"
#include "app/WindowStart.h"
#include "cli/InstanceCommands.h"
#include "platform/DesktopActivation.h"
#include "platform/Folders.h"
#include "platform/InstanceMessage.h"
#include "platform/SignalWatcher.h"
#include "platform/SingleInstance.h"
#include "ui/AboutView.h"
#include "ui/MainWindow.h"
#include "ui/SettingsView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <csignal>
#include <cstdio>

namespace {

void printLine(const QString &line)
{
    std::fprintf(stderr, "nubito: %s\n", qUtf8Printable(line));
}

constexpr qint64 stopTimeout = 5000; // milliseconds

} // namespace

NubitoApp::NubitoApp()
{
    if (!m_preferences.problem().isEmpty())
        printLine(m_preferences.problem());
    m_engineManager = std::make_unique<EngineManager>(m_preferences, m_network);
    EngineManager::setShared(m_engineManager.get());
    m_updates = std::make_unique<Updates>(m_preferences, m_network);
    Updates::setShared(m_updates.get());

    StoreContext context;
    context.preferences = &m_preferences;
    context.clipboard = &m_clipboard;
    context.badge = &m_badge;
    context.awake = &m_sleepInhibitor;
    context.folderChooser = &m_folderChooser;
    context.fileChooser = &m_fileChooser;
    context.workspace = &m_workspace;
    // Neither reading a long list nor the weekly yt-dlp update holds up the first picture.
    context.restoreInBackground = true;
    context.autoUpdateEngine = false;
    m_store = std::make_unique<Store>(std::move(context));
    Store::setShared(m_store.get());

    m_window = std::make_unique<MainWindow>(*m_store, *m_engineManager, m_folderChooser);
    m_window->installEventFilter(this);
    connect(m_store.get(), &Store::activationRequested, this, [this] { activate(); });
    connect(m_window.get(), &MainWindow::aboutRequested, this,
            [this] { openWindow(QStringLiteral("about")); });

    AboutCommand::Commands commands;
    commands.openWindow = [this](const QString &identifier) { openWindow(identifier); };
    commands.chooseFiles = [this] { m_store->fileIntake().chooseFiles(); };
    commands.checkForUpdates = [this] { m_updates->checkForUpdates(); };
    commands.quit = [this] { quit(); };
    m_commands = std::make_unique<AboutCommand>(std::move(commands));
    m_commands->install(*m_window->menuBar());
    m_commands->setCanCheck(m_updates->canCheck());
    connect(m_updates.get(), &Updates::canCheckChanged, m_commands.get(),
            &AboutCommand::setCanCheck);

    m_finishNotices = std::make_unique<FinishNotices>(
        *m_store, m_notifications, [this] { return m_window->isActiveWindow(); });
    connect(&m_notifications, &Notifications::activated, this, [this](const QString &token) {
        activate({token, {}});
    });
    m_launcherProgress = std::make_unique<LauncherProgress>(
        *m_store, [this](std::optional<double> progress) { m_badge.setProgress(progress); });

    // Nubito decides when it ends: closing the main window asks first, the About and
    // settings windows never end it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // A log-out must not wait for an answer: it ends like "Quit" without asking.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
        m_store->list().pauseForQuit();
        m_store->list().waitForSaves();
    });
    // Whatever ends the event loop, nothing running is left unpaused.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_store->list().hasRunning())
            m_store->list().pauseForQuit();
        else if (m_store->list().saveError())
            m_store->list().save(); // a last try of a save that failed
        m_store->list().waitForSaves();
    });
}

NubitoApp::~NubitoApp()
{
    delete m_about;
    delete m_settings;
    m_launcherProgress.reset();
    m_finishNotices.reset();
    m_commands.reset();
    m_window.reset();
    m_store->list().waitForSaves();
    m_store.reset();
    Updates::setShared(nullptr);
    m_updates.reset(); // before the network manager it uses
    EngineManager::setShared(nullptr);
    m_engineManager.reset(); // before the network manager it uses
}

void NubitoApp::holdUpdatesDuringSetup()
{
    StandardUpdaterController *controller = m_updates->controller();
    if (!controller)
        return;
    // A first start is not interrupted: what an automatic check finds waits for the tools.
    StandardUserDriver &driver = controller->userDriver();
    EngineManager *engine = m_engineManager.get();
    const auto follow = [&driver, engine] { driver.setHeld(!engine->ready()); };
    follow();
    connect(engine, &EngineManager::readyChanged, &driver, follow);
}

void NubitoApp::show()
{
    // The first picture is the window; a long list's rows follow it at once.
    m_store->list().holdRestoredEntries(true);
    connect(
        m_window.get(), &MainWindow::firstPictureShown, this,
        [this] {
            m_store->list().holdRestoredEntries(false);
            m_store->autoUpdateEngine();
            m_delegate.applicationDidFinishLaunching();
            holdUpdatesDuringSetup();
        },
        Qt::SingleShotConnection);
    m_window->show();
}

void NubitoApp::activate(const InstanceMessage::Activation &activation)
{
    DesktopActivation::bringForward(*m_window, activation);
}

void NubitoApp::open(const QStringList &entries, const InstanceMessage::Activation &activation)
{
    // At once: a token is good for a moment only.
    activate(activation);
    const bool idle = m_pending.isEmpty();
    m_pending.append(entries);
    if (idle && !m_pending.isEmpty())
        QTimer::singleShot(0, this, &NubitoApp::takePending);
}

void NubitoApp::takePending()
{
    // Thousands of links at once are taken a slice at a time, so the window keeps drawing.
    constexpr qint64 slice = 15; // milliseconds
    QElapsedTimer clock;
    clock.start();
    QList<QUrl> files;
    const auto handFiles = [&] {
        if (!files.isEmpty())
            m_delegate.openURLs(std::exchange(files, {}));
    };
    qsizetype taken = 0;
    while (taken < m_pending.size() && (taken == 0 || clock.elapsed() < slice)) {
        const QString &entry = m_pending[taken++];
        if (InstanceMessage::isLink(entry)) {
            handFiles();
            m_window->openURL(entry); // as given: a QUrl would rewrite "nubito://https://…"
            continue;
        }
        if (const QUrl url(entry); url.isLocalFile())
            files.append(url);
    }
    handFiles();
    m_pending.remove(0, taken);
    if (!m_pending.isEmpty())
        QTimer::singleShot(0, this, &NubitoApp::takePending);
}

bool NubitoApp::quit()
{
    if (m_finishing)
        return true;
    if (!m_delegate.applicationShouldTerminate(m_window.get()))
        return false;
    finish();
    return true;
}

void NubitoApp::endSession()
{
    if (m_finishing)
        return;
    m_store->list().pauseForQuit();
    finish();
}

void NubitoApp::finish()
{
    m_finishing = true;
    m_store->list().waitForSaves(); // on disk before anything else can end the process
    for (QWidget *window : {static_cast<QWidget *>(m_window.get()), m_about.data(),
                            static_cast<QWidget *>(m_settings.data())}) {
        if (window)
            window->hide();
    }
    // The stopped processes end in a moment, and their runs tidy up after them (a stopped
    // conversion deletes its partial output); one that won't end doesn't hold Nubito up long.
    auto *wait = new QTimer(this);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    connect(wait, &QTimer::timeout, this, [this, wait, clock] {
        if (!m_store->list().runsEnded() && clock->elapsed() < stopTimeout)
            return;
        wait->stop();
        m_store->list().waitForSaves();
        QCoreApplication::quit();
    });
    wait->start(10);
}

bool NubitoApp::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_about || watched == m_settings) && event->type() == QEvent::Resize) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isVisible()) {
            const QRect frame = window->frameGeometry();
            if (const QRect kept = onScreen(frame); kept != frame)
                window->move(kept.topLeft());
        }
    }
    if (watched == m_window.get() && event->type() == QEvent::Close && !m_finishing) {
        // Closing the main window quits, through the confirmation.
        event->ignore();
        if (m_delegate.applicationShouldTerminateAfterLastWindowClosed())
            quit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QWidget *NubitoApp::makeWindow(const QString &identifier)
{
    // Dialogs of the main window: the window manager keeps them above it.
    QWidget *window = nullptr;
    if (identifier == QLatin1String("about")) {
        window = new QWidget(m_window.get(), Qt::Dialog);
        window->setWindowTitle(tr("About Nubito"));
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize); // the size of its content
        layout->addWidget(new AboutView(window));
    } else if (identifier == QLatin1String("settings")) {
        window = new SettingsView(m_preferences, m_engineManager.get(), *m_updates, m_folderChooser,
                                  m_window.get());
        window->setWindowFlags(Qt::Dialog);
    } else {
        return nullptr;
    }
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}) {
        auto *shortcut = new QShortcut(keys, window);
        connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
    window->installEventFilter(this); // it may grow (a taller settings tab) past the screen
    return window;
}

QRect NubitoApp::onScreen(QRect frame) const
{
    const QScreen *screen = m_window->screen();
    if (!screen)
        return frame;
    const QRect available = screen->availableGeometry();
    // Where it can't fit, its top left corner stays on the screen: the title bar can be grabbed.
    frame.moveLeft(
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
    frame.moveTop(
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    return frame;
}

void NubitoApp::placeOverMainWindow(QWidget &window)
{
    window.adjustSize();
    // Not shown yet, it has no frame: count the one the main window was given.
    const QRect main = m_window->frameGeometry();
    const QRect inner = m_window->geometry();
    const QMargins frameMargins(inner.left() - main.left(), inner.top() - main.top(),
                                main.right() - inner.right(), main.bottom() - inner.bottom());
    QRect frame = QRect(QPoint(), window.size()).marginsAdded(frameMargins);
    frame.moveCenter(main.center());
    window.move(onScreen(frame).topLeft());
}

void NubitoApp::openWindow(const QString &identifier)
{
    QPointer<QWidget> &slot = identifier == QLatin1String("about") ? m_about : m_settings;
    const bool first = !slot;
    if (first)
        slot = makeWindow(identifier);
    if (!slot)
        return;
    if (first)
        placeOverMainWindow(*slot);
    slot->show();
    slot->raise();
    slot->activateWindow();
}

int NubitoApp::run(WindowStart &start)
{
    for (const QString &line : start.notices())
        printLine(line);

    // Signals end Nubito safely from here on, even while it starts.
    SignalWatcher signalWatcher({SIGTERM, SIGINT, SIGHUP});

    // The launcher holds the data folder's lock and made the socket; it is served from here.
    SingleInstance instance(start.socketFolder(), QString());
    instance.serve(start.takeListener());

    NubitoApp application;
    connect(&signalWatcher, &SignalWatcher::received, &application, &NubitoApp::endSession);
    connect(&instance, &SingleInstance::received, &application, &NubitoApp::open);
    // nubito's commands, answered by the window as the headless queue answers them.
    InstanceCommands commands(application.store(), InstanceCommands::Mode::window);
    instance.setRequestHandler(
        [&commands](const QJsonObject &request, SingleInstance::Reply reply) {
            commands.handle(request, std::move(reply));
        });
    // What a headless queue ran before this window took over carries on here, once the list
    // it saved is in.
    if (const QStringList takenOver = start.takenOver(); !takenOver.isEmpty()) {
        application.store().list().waitForRestore();
        for (const QString &id : takenOver)
            application.store().list().resume(QUuid(id));
    }
    application.show();
    // After the window's first show has run its own start.
    QTimer::singleShot(0, &application, [&application, entries = start.entries()] {
        if (!entries.isEmpty())
            application.open(entries);
    });
    return QApplication::exec();
}

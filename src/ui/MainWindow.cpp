/*
 * Builds the main window around the content view and turns window and application events into
 * calls on the store and signals. On the first show it waits until the window has been exposed
 * before it emits firstPictureShown, which starts the content view's later work. From then on,
 * each time the application becomes active the clipboard is checked for the link intake.
 */
#include "ui/MainWindow.h"

#include "model/Store.h"
#include "ui/ContentView.h"
#include "ui/Symbols.h"

#include <QAction>
#include <QGuiApplication>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

MainWindow::MainWindow(Store &store, EngineManager &engine, FolderChooser &folderChooser,
                       QWidget *parent)
    : QMainWindow(parent), m_store(store)
{
    setWindowTitle(QStringLiteral("Nubito"));
    setObjectName(QStringLiteral("mainWindow"));
    m_content = new ContentView(store, engine, folderChooser, this);
    setCentralWidget(m_content);
    resize(660, 580);

    auto *toolbar = new QToolBar(tr("Toolbar"), this);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    // Disabled so that the window's context menu cannot hide the toolbar.
    toolbar->toggleViewAction()->setEnabled(false);
    toolbar->setIconSize(QSize(18, 18));
    auto *spacer = new QWidget(toolbar);
    // The expanding spacer takes the free width and pushes the About button to the far end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);
    QAction *about =
        toolbar->addAction(Symbols::icon(QStringLiteral("info.circle")), tr("About Nubito"));
    about->setObjectName(QStringLiteral("about"));
    about->setToolTip(tr("About Nubito"));
    connect(about, &QAction::triggered, this, &MainWindow::aboutRequested);
    addToolBar(Qt::TopToolBarArea, toolbar);

    connect(&store, &Store::activationRequested, this, &MainWindow::bringToFront);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // Activation before the first show is passed over.
                if (state == Qt::ApplicationActive && m_shown)
                    m_store.linkIntake().checkClipboard();
            });
}

void MainWindow::bringToFront()
{
    // show() alone would leave a minimized window minimized.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow(); // the window manager may only mark the window as wanting attention
}

void MainWindow::openURL(const QString &address)
{
    m_store.handleOpen(address);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events come again whenever the window is hidden and shown, but the connection and the
    // signal below belong to the first one only.
    if (m_shown)
        return;
    m_shown = true;
    connect(this, &MainWindow::firstPictureShown, m_content, &ContentView::firstShown);
    // The window paints while it handles its first exposure; what follows it waits for that.
    if (QWindow *window = windowHandle(); window && !window->isExposed())
        window->installEventFilter(this);
    else
        QTimer::singleShot(0, this, &MainWindow::firstPictureShown);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // An expose event is also sent when a window stops being visible, so isExposed has to confirm
    // it.
    if (watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed()) {
        // Removed at the first exposure, so the signal is emitted once.
        watched->removeEventFilter(this);
        // The filter runs before the window handles the event and paints. The zero timer puts the
        // signal off until control is back in the event loop.
        QTimer::singleShot(0, this, &MainWindow::firstPictureShown);
    }
    // The exposure itself is passed on as well, since the window still needs it to paint.
    return QMainWindow::eventFilter(watched, event);
}

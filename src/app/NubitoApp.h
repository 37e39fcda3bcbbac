#pragma once

#include "app/AppDelegate.h"
#include "app/Updates.h"
#include "engine/EngineManager.h"
#include "model/Store.h"
#include "platform/DesktopPorts.h"
#include "platform/InstanceMessage.h"
#include "platform/LauncherBadge.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "platform/SleepInhibitor.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>

class AboutCommand;
class WindowStart;
class FinishNotices;
class LauncherProgress;
class MainWindow;
class QWidget;

// The application: what lives for the whole run (the preferences, the desktop's ports, the tool
// installer, the one store, the windows and the menus) and how it ends.
class NubitoApp : public QObject {
    Q_OBJECT
public:
    NubitoApp();
    ~NubitoApp() override;

    // The instance's whole run once QApplication exists, as the launcher made it the instance:
    // serves later launches and runs until the user quits.
    static int run(WindowStart &start);

    void show();
    // What the desktop or a later launch hands over, in order, as the text it was given
    // (InstanceMessage's entries): nubito: links and web addresses to the main window, files
    // to the delegate.
    // activation: what the launch that sent them was given to bring the window forward.
    void open(const QStringList &entries, const InstanceMessage::Activation &activation = {});
    // "Quit": through the confirmation when entries run; false when the user stays.
    bool quit();
    // Ends now without asking, as "Quit" in the confirmation does: signals, log-out.
    void endSession();
    // The single windows besides the main one, made on first use and brought to the front.
    void openWindow(const QString &identifier);
    // Brings the main window to the front; with a token of the desktop's, it also takes the
    // focus where the desktop guards it (Wayland's xdg-activation).
    void activate(const InstanceMessage::Activation &activation = {});

    Store &store() { return *m_store; }
    EngineManager &engineManager() { return *m_engineManager; }
    Updates &updates() { return *m_updates; }
    MainWindow &window() { return *m_window; }
    AboutCommand &commands() { return *m_commands; }
    AppDelegate &delegate() { return m_delegate; }
    Notifications &notifications() { return m_notifications; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The update window waits while the first start's setup runs.
    void holdUpdatesDuringSetup();
    QWidget *makeWindow(const QString &identifier);
    // The window centred over the main window, and the whole of it on the main window's screen.
    void placeOverMainWindow(QWidget &window);
    QRect onScreen(QRect frame) const;
    void finish();
    void takePending();

    Preferences m_preferences;
    SystemClipboard m_clipboard;
    LauncherBadge m_badge;
    SleepInhibitor m_sleepInhibitor;
    DialogFolderChooser m_folderChooser;
    DialogFileChooser m_fileChooser;
    DesktopWorkspace m_workspace;
    QNetworkAccessManager m_network;
    Notifications m_notifications;
    AppDelegate m_delegate;
    std::unique_ptr<EngineManager> m_engineManager;
    std::unique_ptr<Updates> m_updates;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<AboutCommand> m_commands;
    std::unique_ptr<FinishNotices> m_finishNotices;
    std::unique_ptr<LauncherProgress> m_launcherProgress;
    QPointer<QWidget> m_about;
    QPointer<QWidget> m_settings;
    bool m_finishing = false;
    QStringList m_pending; // handed over, not taken yet
};

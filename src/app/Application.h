#pragma once

#include "app/Updates.h"
#include "engine/EngineManager.h"
#include "model/Store.h"
#include "platform/DesktopPorts.h"
#include "platform/LauncherBadge.h"
#include "platform/Preferences.h"

#include <QNetworkAccessManager>

#include <memory>

class MainWindow;

// What lives for the whole run: the preferences, the desktop ports, the tool installer, the
// one store and the main window.
class Application {
public:
    Application();
    ~Application();

    void show();
    Store &store() { return *m_store; }
    EngineManager &engineManager() { return *m_engineManager; }
    Updates &updates() { return *m_updates; }

private:
    Preferences m_preferences;
    SystemClipboard m_clipboard;
    LauncherBadge m_badge;
    DialogFolderChooser m_folderChooser;
    DialogFileChooser m_fileChooser;
    DesktopWorkspace m_workspace;
    QNetworkAccessManager m_network;
    std::unique_ptr<EngineManager> m_engineManager;
    std::unique_ptr<Updates> m_updates;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<MainWindow> m_window;
};

/*
 * Creates the long-lived objects in dependency order, publishes the engine manager, updater and
 * store as shared instances, and tears them down in reverse.
 */
#include "app/Application.h"

#include "ui/MainWindow.h"

Application::Application()
{
    m_engineManager = std::make_unique<EngineManager>(m_preferences, m_network);
    EngineManager::setShared(m_engineManager.get());
    m_updates = std::make_unique<Updates>(m_preferences, m_network);
    Updates::setShared(m_updates.get());

    StoreContext context;
    // The context takes addresses of members, which outlive the store because it is reset in the
    // destructor body.
    context.preferences = &m_preferences;
    context.clipboard = &m_clipboard;
    context.badge = &m_badge;
    context.folderChooser = &m_folderChooser;
    context.fileChooser = &m_fileChooser;
    context.workspace = &m_workspace;
    m_store = std::make_unique<Store>(std::move(context));
    Store::setShared(m_store.get());
    m_window = std::make_unique<MainWindow>(*m_store, *m_engineManager, m_folderChooser);
}

Application::~Application()
{
    // The window was built with a reference to the store, so it goes first.
    m_window.reset();
    m_store->waitForSaves();
    m_store.reset();
    Updates::setShared(nullptr);
    m_updates.reset(); // before the network manager it uses
    EngineManager::setShared(nullptr);
    m_engineManager.reset(); // before the network manager it uses
}

void Application::show()
{
    m_window->show();
    m_updates->start(); // launching has finished
}

#include "app/Application.h"

#include "ui/MainWindow.h"

Application::Application()
{
    StoreContext context;
    context.preferences = &m_preferences;
    context.clipboard = &m_clipboard;
    context.badge = &m_badge;
    context.folderChooser = &m_folderChooser;
    context.workspace = &m_workspace;
    m_store = std::make_unique<Store>(std::move(context));
    Store::setShared(m_store.get());
    m_window = std::make_unique<MainWindow>(*m_store);
}

Application::~Application()
{
    m_window.reset();
    m_store->waitForSaves();
}

void Application::show()
{
    m_window->show();
}

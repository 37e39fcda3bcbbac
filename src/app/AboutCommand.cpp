/*
 * Builds the five menu actions in the constructor, ties each to a callback from the caller, and
 * later places them in a menu bar. A trigger goes from the action through a lambda to m_commands,
 * where gaps left by the caller have been filled with functions that do nothing. The actions exist
 * before install runs, so setCanCheck may be called before or after it.
 */
#include "app/AboutCommand.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

AboutCommand::AboutCommand(Commands commands, QObject *parent)
    : QObject(parent), m_commands(std::move(commands))
{
    // A command left out does nothing rather than fail.
    if (!m_commands.openWindow)
        m_commands.openWindow = [](const QString &) {};
    // These three share one signature, so a loop over their addresses can fill the gaps in place;
    // calling an empty std::function would throw std::bad_function_call.
    for (auto *command : {&m_commands.chooseFiles, &m_commands.checkForUpdates, &m_commands.quit}) {
        if (!*command)
            *command = [] {};
    }
    const auto make = [this](const QString &text, const QKeySequence &shortcut,
                             std::function<void()> action) {
        // Owned by this object: adding an action to a menu does not hand over ownership.
        auto *item = new QAction(text, this);
        item->setShortcut(shortcut);
        // From every window of Nubito (Settings, About), not only the one the menus are in;
        // a modal dialog still holds them off.
        item->setShortcutContext(Qt::ApplicationShortcut);
        connect(item, &QAction::triggered, this, std::move(action));
        return item;
    };
    m_openFile = make(QStringLiteral("Open File…"), QKeySequence(QStringLiteral("Ctrl+O")),
                      [this] { m_commands.chooseFiles(); });
    m_settings = make(QStringLiteral("Settings…"), QKeySequence(QStringLiteral("Ctrl+,")),
                      [this] { m_commands.openWindow(QStringLiteral("settings")); });
    // The explicit role tells Qt which item this is on platforms with an application menu, instead
    // of leaving it to guess from the text.
    m_settings->setMenuRole(QAction::PreferencesRole);
    m_quit = make(QStringLiteral("Quit"), QKeySequence(QStringLiteral("Ctrl+Q")),
                  [this] { m_commands.quit(); });
    m_quit->setMenuRole(QAction::QuitRole);
    m_checkForUpdates =
        make(QStringLiteral("Check for Updates…"), {}, [this] { m_commands.checkForUpdates(); });
    m_checkForUpdates->setEnabled(false); // until the updater says it can check
    m_about = make(QStringLiteral("About Nubito"), {},
                   [this] { m_commands.openWindow(QStringLiteral("about")); });
    m_about->setMenuRole(QAction::AboutRole);
}

void AboutCommand::install(QMenuBar &bar)
{
    QMenu *file = bar.addMenu(QStringLiteral("&File"));
    file->addAction(m_openFile);
    file->addSeparator();
    file->addAction(m_settings);
    file->addSeparator();
    file->addAction(m_quit);
    QMenu *help = bar.addMenu(QStringLiteral("&Help"));
    help->addAction(m_checkForUpdates);
    help->addSeparator();
    help->addAction(m_about);
}

void AboutCommand::setCanCheck(bool canCheck)
{
    m_checkForUpdates->setEnabled(canCheck);
}

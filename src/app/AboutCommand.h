#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenuBar;

// The menu commands: File ("Open File…", "Settings…", "Quit") and Help ("Check for Updates…",
// "About Nubito").
class AboutCommand : public QObject {
    Q_OBJECT
public:
    struct Commands {
        std::function<void(const QString &identifier)> openWindow; // "about", "settings"
        std::function<void()> chooseFiles;
        std::function<void()> checkForUpdates;
        std::function<void()> quit;
    };
    explicit AboutCommand(Commands commands, QObject *parent = nullptr);

    // Adds the two menus to bar; their shortcuts work in every window of the application.
    void install(QMenuBar &bar);
    // "Check for Updates…" is offered only while the updater can check.
    void setCanCheck(bool canCheck);

    QAction *openFile() const { return m_openFile; }
    QAction *settings() const { return m_settings; }
    QAction *quit() const { return m_quit; }
    QAction *checkForUpdates() const { return m_checkForUpdates; }
    QAction *about() const { return m_about; }

private:
    Commands m_commands;
    QAction *m_openFile;
    QAction *m_settings;
    QAction *m_quit;
    QAction *m_checkForUpdates;
    QAction *m_about;
};

#pragma once

#include "cli/InstanceCommands.h"
#include "engine/EngineManager.h"
#include "model/Store.h"
#include "platform/Preferences.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QObject>

#include <memory>

// Nubito's queue without a window, for a machine without a display: the same list, the same
// single instance, the same tools and their updates, driven by nubito's commands over the
// instance socket. A signal ends it as quitting the window does: what runs is paused and the
// list saved. A window launch takes over from it (InstanceCommands::takeOverRequested).
class HeadlessQueue : public QObject {
    Q_OBJECT
public:
    explicit HeadlessQueue(SingleInstance &instance, QObject *parent = nullptr);
    ~HeadlessQueue() override;

    // The whole headless run once the QCoreApplication exists; the exit status.
    static int run();

    Store &store() { return *m_store; }

    // Ends as "Quit" does: every run stopped and its entry paused, the list saved; then,
    // once the stopped runs have tidied up (or a few seconds passed), done() is called.
    void end(std::function<void()> done);

private:
    void takeOver(SingleInstance::Reply reply);

    SingleInstance &m_instance;
    Preferences m_preferences;
    QNetworkAccessManager m_network;
    std::unique_ptr<EngineManager> m_engineManager;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<InstanceCommands> m_commands;
    bool m_ending = false;
};

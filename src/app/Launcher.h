#pragma once

#include "app/WindowStart.h"
#include "platform/DisplayCheck.h"
#include "platform/InstanceMessage.h"
#include "platform/SingleInstance.h"

#include <memory>

// A launch of Nubito with links and files (or none): hands them to the running instance, or
// becomes the instance and loads the window module. Everything up to the hand-over runs before
// any Qt application object exists, so that a later launch is fast and needs no display.
class Launcher final : public WindowStart {
public:
    Launcher(int &argc, char **argv, const QStringList &arguments);
    ~Launcher() override;

    // The exit status of the whole launch.
    int run();

    QStringList entries() const override;
    QStringList notices() const override;
    QString failure() const override;
    QString socketFolder() const override;
    int takeListener() override;
    QStringList takenOver() const override { return m_takenOver; }

private:
    int openWindow();
    // Says why this launch could not hand over, where no window can say it.
    int tell();

    int &m_argc;
    char **m_argv;
    InstanceMessage::Arguments m_given;
    DisplayCheck m_display;
    QString m_dataFolder;
    SingleInstance::Place m_place;
    std::unique_ptr<SingleInstance> m_instance;
    SingleInstance::Outcome m_outcome = SingleInstance::Outcome::failed;
    QStringList m_takenOver;
};

#pragma once

#include "app/UpdateWindow.h"
#include "app/Updater.h"

#include <QObject>

// The updater together with its standard user interface, started as soon as it is made.
class StandardUpdaterController : public QObject {
    Q_OBJECT
public:
    StandardUpdaterController(Preferences &preferences, QNetworkAccessManager &network,
                              UpdaterDelegate *delegate, UpdaterOptions options = {},
                              LinkOpener opener = {}, QObject *parent = nullptr);

    Updater &updater() { return m_updater; }
    const Updater &updater() const { return m_updater; }
    StandardUserDriver &userDriver() { return m_driver; }

    // A check the user asked for; what follows shows in the updater's own windows.
    void checkForUpdates()
    {
        if (m_updater.canCheckForUpdates())
            m_driver.userAsked();
        m_updater.checkForUpdates();
    }

private:
    StandardUserDriver m_driver; // made first, gone last: the updater talks to it
    Updater m_updater;
};

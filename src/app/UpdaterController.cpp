/*
 * Builds the updater on top of its user driver and starts it at once, so the driver must exist
 * before the updater that is handed a reference to it.
 */
#include "app/UpdaterController.h"

StandardUpdaterController::StandardUpdaterController(Preferences &preferences,
                                                     QNetworkAccessManager &network,
                                                     UpdaterDelegate *delegate,
                                                     UpdaterOptions options, LinkOpener opener,
                                                     QObject *parent)
    : QObject(parent),
      m_driver(std::move(opener)),
      m_updater(preferences, network, m_driver, delegate, std::move(options))
{
    m_updater.start();
}

#pragma once

#include "app/UpdaterController.h"
#include "ui/AppUpdates.h"

#include <QDateTime>
#include <QObject>

#include <memory>
#include <optional>

class Preferences;
class QNetworkAccessManager;

// What Updates is made with; the application keeps the defaults, tests point the updater at
// a feed of their own.
struct UpdatesOptions {
    UpdaterOptions updater;
    LinkOpener opener; // none: the desktop's browser
};

// The thin object between the updater and the rest of Nubito: it starts the updater, mirrors
// whether a check can start and when the last one was, forwards the user's requests, and
// answers the updater's question for the feed address.
class Updates : public AppUpdates, public UpdaterDelegate {
    Q_OBJECT
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY canCheckChanged)
    Q_PROPERTY(bool automatic READ automatic WRITE setAutomatic NOTIFY changed)

public:
    static constexpr char feedOverrideKey[] = "UpdateFeedOverride";

    Updates(Preferences &preferences, QNetworkAccessManager &network, UpdatesOptions options = {},
            QObject *parent = nullptr);
    ~Updates() override;

    // The application's instance; set once by the application at start.
    static Updates *shared();
    static void setShared(Updates *updates);

    // Makes the updater's controller, which starts the updater, and begins mirroring its
    // state. Called once, when the application has finished launching.
    void start();
    StandardUpdaterController *controller() const { return m_controller.get(); }

    bool automatic() const override;
    void setAutomatic(bool on) override;
    void checkForUpdates() override;
    bool canCheck() const override { return m_canCheck; }
    std::optional<QDateTime> lastCheck() const override { return m_lastCheck; }
    QString feedHost() const override;

    // The updater's question: the text under feedOverrideKey when present, unchanged.
    std::optional<QString> feedUrlString(const Updater &updater) const override;

Q_SIGNALS:
    void canCheckChanged(bool canCheck);
    void lastCheckChanged(const QDateTime &lastCheck);

private:
    void mirrorCanCheck();
    void mirrorLastCheck();

    Preferences &m_preferences;
    QNetworkAccessManager &m_network;
    UpdatesOptions m_options;
    std::unique_ptr<StandardUpdaterController> m_controller;
    bool m_canCheck = false;
    std::optional<QDateTime> m_lastCheck;
};

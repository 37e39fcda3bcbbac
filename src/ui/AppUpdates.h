#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

// What the settings show and do about Nubito's own updates. The application hands the real
// updater behind it; the settings never reach for the application itself.
class AppUpdates : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the updater checks once a week on its own.
    virtual bool automatic() const = 0;
    virtual void setAutomatic(bool on) = 0;
    // A check the user asked for.
    virtual void checkForUpdates() = 0;
    virtual bool canCheck() const = 0;
    virtual std::optional<QDateTime> lastCheck() const = 0;
    // The host a check asks, as the settings name it.
    virtual QString feedHost() const = 0;

Q_SIGNALS:
    // Something the settings show changed; redraw.
    void changed();
};

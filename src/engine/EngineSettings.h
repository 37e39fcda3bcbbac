#pragma once

#include "engine/ToolUpdates.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

class EngineManager;
class Preferences;

// The download-engine side of the settings: the yt-dlp version in use, "Update Now" and
// "Reinstall Engine", as operations and observable state that the settings window binds to.
class EngineSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)

public:
    // With a manager, the version is read again each time its tools become ready.
    explicit EngineSettings(Preferences &preferences, EngineManager *manager = nullptr,
                            ToolUpdates::Clock clock = ToolUpdates::systemClock,
                            QObject *parent = nullptr);

    QString version() const { return m_version; }
    bool updating() const { return m_updating; }

    // Whether "Update Now" can act: no update of its own runs and Nubito has its own yt-dlp.
    bool canUpdate() const;
    // Whether "Reinstall Engine" can act: no install runs.
    bool canReinstall() const;

    // "Update Now": asks Nubito's own yt-dlp to update itself, then reads its version.
    void update();
    // "Reinstall Engine".
    void reinstall();
    // Reads the version of the yt-dlp in use into version. When several overlap, the one
    // started last is the one shown.
    QCoro::Task<> loadVersion();

Q_SIGNALS:
    void versionChanged(const QString &version);
    void updatingChanged(bool updating);

private:
    QCoro::Task<> runUpdate(QString ytdlp);
    void setVersion(const QString &version);
    void setUpdating(bool updating);

    Preferences &m_preferences;
    QPointer<EngineManager> m_manager;
    ToolUpdates::Clock m_clock;
    QString m_version = QStringLiteral("…");
    bool m_updating = false;
    quint64 m_versionRequest = 0;
};

#pragma once

#include "platform/SpeedLimit.h"
#include "shared/Quality.h"

#include <QObject>
#include <QSettings>
#include <QString>

#include <optional>

// The per-user preferences, read at the moment of use and never cached here. A key that was
// never written is absent, and its reader uses its default.
class Preferences : public QObject {
    Q_OBJECT
public:
    // Every key that Nubito reads or writes.
    struct Key {
        static constexpr char quality[] = "quality";
        static constexpr char subtitles[] = "subtitles";
        static constexpr char folder[] = "folder";
        static constexpr char audioQuality[] = "audioQuality";
        static constexpr char evenLoudness[] = "evenLoudness";
        static constexpr char saveBeside[] = "saveBeside";
        static constexpr char askWhere[] = "askWhere";
        static constexpr char browser[] = "browser";
        static constexpr char subLang[] = "subLang";
        static constexpr char watchClipboard[] = "watchClipboard";
        static constexpr char notify[] = "notify";
        static constexpr char keepAwake[] = "keepAwake";
        static constexpr char autoUpdate[] = "autoUpdate";
        static constexpr char settingsTab[] = "settingsTab";
        static constexpr char lastEngineUpdate[] = "lastEngineUpdate";
        static constexpr char updateFeedOverride[] = "UpdateFeedOverride";
        static constexpr char ytdlpSourceOverride[] = "YtdlpSourceOverride";
        static constexpr char denoSourceOverride[] = "DenoSourceOverride";
        static constexpr char ffmpegSourceOverride[] = "FFmpegSourceOverride";
        // The limits of every download (seconds, bytes a second, seconds, bytes); unset
        // means the built-in ones. Nubito never writes them.
        static constexpr char transferBaseSeconds[] = "TransferBaseSeconds";
        static constexpr char transferMinimumRate[] = "TransferMinimumRate";
        static constexpr char transferWindowSeconds[] = "TransferWindowSeconds";
        static constexpr char transferFloorBytes[] = "TransferFloorBytes";
        // The application updater's own state, reached only through the updater.
        static constexpr char updaterAutomaticChecks[] = "updaterAutomaticChecks";
        static constexpr char updaterLastCheck[] = "updaterLastCheck";
        static constexpr char updaterSkippedVersion[] = "updaterSkippedVersion";
        // How fast downloads go.
        static constexpr char concurrentFragments[] = "concurrentFragments";
        static constexpr char concurrentEntries[] = "concurrentEntries";
        static constexpr char speedLimit[] = "speedLimit";
        static constexpr char speedLimitRate[] = "speedLimitRate";
        static constexpr char speedLimitUnit[] = "speedLimitUnit";
    };

    // A whole number a preference keeps within its bounds.
    struct Range {
        int least;
        int most;
        int fallback;
    };
    // Pieces of a fragmented stream that one download fetches side by side.
    static constexpr Range fragmentsRange{1, 8, 4};
    // Entries of the list that run at once.
    static constexpr Range entriesRange{1, 5, 2};

    // The user's own file ($XDG_CONFIG_HOME/Nubito/Nubito.conf) unless another is given.
    explicit Preferences(const QString &file = {}, QObject *parent = nullptr);

    bool contains(const char *key) const;
    std::optional<QString> string(const char *key) const;
    // Only the words true and false read as a boolean.
    std::optional<bool> boolean(const char *key) const;
    std::optional<double> number(const char *key) const;

    QString string(const char *key, const QString &fallback) const;
    bool boolean(const char *key, bool fallback) const;
    double number(const char *key, double fallback) const;

    void setString(const char *key, const QString &value);
    void setBoolean(const char *key, bool value);
    void setNumber(const char *key, double value);
    void remove(const char *key);

    QString fileName() const;
    // The sentence that says why the preferences file was not read (something other than a
    // regular file lies at its path); empty when it was.
    QString problem() const { return m_problem; }

    // The typed keys: the one place that knows each key's type and its default when absent.
    // A stored value that does not read as its type counts as the default.
    Quality quality() const;                           // a value naming no preset counts as p720
    bool subtitles() const;                            // false
    QString folder() const;                            // the home folder followed by "/Downloads"
    Quality audioQuality() const;                      // original
    bool evenLoudness() const;                         // false
    bool saveBeside() const;                           // false
    bool askWhere() const;                             // false
    QString browser() const;                           // empty: no browser
    QString subLang() const;                           // "en"
    bool watchClipboard() const;                       // true
    bool notify() const;                               // true
    bool keepAwake() const;                            // true
    bool autoUpdate() const;                           // true
    QString settingsTab() const;                       // "general"
    double lastEngineUpdate() const;                   // 0
    std::optional<QString> updateFeedOverride() const; // absent unless the user wrote it
    bool updaterAutomaticChecks() const;               // true
    std::optional<double> updaterLastCheck() const;    // none before the first check
    std::optional<QString> updaterSkippedVersion() const; // none
    // A stored number outside its range counts as the nearest bound; one that is not a whole
    // number counts as the default.
    int concurrentFragments() const;    // 4, from 1 to 8
    int concurrentEntries() const;      // 2, from 1 to 5
    bool speedLimit() const;            // false
    SpeedLimit speedLimitValue() const; // 5 MB/s; the rate as stored, valid or not
    // The limit downloads keep to: none when it is off or its stored rate is not one yt-dlp
    // takes, so that a bad value is never passed on.
    std::optional<SpeedLimit> activeSpeedLimit() const;

    void setQuality(Quality quality);
    void setSubtitles(bool on);
    void setFolder(const QString &folder);
    void setAudioQuality(Quality quality);
    void setEvenLoudness(bool on);
    void setSaveBeside(bool on);
    void setAskWhere(bool on);
    void setBrowser(const QString &browser);
    void setSubLang(const QString &languages);
    void setWatchClipboard(bool on);
    void setNotify(bool on);
    void setKeepAwake(bool on);
    void setAutoUpdate(bool on);
    void setSettingsTab(const QString &tab);
    void setLastEngineUpdate(double secondsSince1970);
    void setUpdaterAutomaticChecks(bool on);
    void setUpdaterLastCheck(double secondsSince1970);
    void setUpdaterSkippedVersion(const QString &version);
    void setConcurrentFragments(int count);
    void setConcurrentEntries(int count);
    void setSpeedLimit(bool on);
    void setSpeedLimitRate(double rate);
    void setSpeedLimitUnit(SpeedLimit::Unit unit);

Q_SIGNALS:
    void changed(const QString &key);

private:
    int whole(const char *key, Range range) const;

    void sync() const;

    QString m_file;
    QString m_problem;
    mutable QSettings m_settings;
};

#pragma once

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
        static constexpr char autoUpdate[] = "autoUpdate";
        static constexpr char settingsTab[] = "settingsTab";
        static constexpr char lastEngineUpdate[] = "lastEngineUpdate";
        static constexpr char updateFeedOverride[] = "UpdateFeedOverride";
        static constexpr char ytdlpSourceOverride[] = "YtdlpSourceOverride";
        static constexpr char denoSourceOverride[] = "DenoSourceOverride";
        static constexpr char ffmpegSourceOverride[] = "FFmpegSourceOverride";
    };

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

Q_SIGNALS:
    void changed(const QString &key);

private:
    mutable QSettings m_settings;
};

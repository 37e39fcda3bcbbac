#pragma once

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class EngineManager;
class EngineSettings;
class FolderChooser;
class FolderTabs;
class Preferences;
class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class ToggleSwitch;
class AppUpdates;
class WarningLabel;

// The settings window's content: folder tabs over three forms (General, Browser, Updates).
// Every control shows its preference as it is now and stores a change at once; there is no
// OK or Cancel. It holds no state of its own but the yt-dlp version, whether an update it
// started runs, and whether the bookmarklet was copied.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    // A browser bookmark with this address sends the page being viewed to Nubito.
    static constexpr char bookmarklet[] =
        "javascript:location.href='nubito://download?url='+encodeURIComponent(location.href)";
    static constexpr int contentWidth = 520;
    static constexpr int margin = 16;
    // The form's height on each tab. The General form scrolls within the room of the tallest
    // other one, so that the window fits a 768-pixel screen with a panel and a title bar.
    static constexpr int generalHeight = 460;
    static constexpr int browserHeight = 330;
    static constexpr int updatesHeight = 460;

    // The engine manager may be none, which leaves "Reinstall Engine" unable to act.
    SettingsView(Preferences &preferences, EngineManager *engineManager, AppUpdates &updates,
                 FolderChooser &folderChooser, QWidget *parent = nullptr);
    ~SettingsView() override;

    // "2.1 (build 57)"; each part "?" when the build does not say.
    static QString appVersion();
    static QString appVersion(const QString &shortVersion, const QString &buildNumber);
    // A time relative to now in words: "now", "5 minutes ago", "yesterday", "last week"…
    static QString relativeTime(const QDateTime &then, const QDateTime &now);
    // What dragging the bookmarklet link hands over: its text, as plain text and as a link.
    static QMimeData *bookmarkletMimeData();
    // The path with the home folder written as "~".
    static QString abbreviatedPath(const QString &path);

    EngineSettings &engineSettings() const { return *m_engine; }
    FolderTabs &tabs() const { return *m_tabs; }
    // The form on show, as the selection decides: "general", "browser" or "updates".
    QString shownTab() const;

    // Reads every value again; done on every change the view hears of and whenever the
    // window is shown or activated.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildPages();
    QWidget *buildGeneral();
    QWidget *buildBrowser();
    QWidget *buildUpdates();
    void chooseFolder();
    // The typed rate is stored once the person is done with the field (Return, leaving it,
    // closing the window), never a figure on the way to the one they mean.
    void commitRate();
    void copyBookmarklet();

    Preferences &m_preferences;
    QPointer<EngineManager> m_engineManager;
    AppUpdates &m_updates;
    FolderChooser &m_folderChooser;
    EngineSettings *m_engine = nullptr;
    bool m_copied = false;
    bool m_shownOnce = false;
    QTimer m_clock; // keeps "Last checked …" current while the window is open

    FolderTabs *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_folder = nullptr;
    ToggleSwitch *m_askWhere = nullptr;
    ToggleSwitch *m_saveBeside = nullptr;
    ToggleSwitch *m_watchClipboard = nullptr;
    ToggleSwitch *m_notify = nullptr;
    ToggleSwitch *m_keepAwake = nullptr;
    QLineEdit *m_subLang = nullptr;
    QSpinBox *m_fragments = nullptr;
    QSpinBox *m_entries = nullptr;
    ToggleSwitch *m_speedLimit = nullptr;
    QLineEdit *m_rate = nullptr;
    QComboBox *m_rateUnit = nullptr;
    WarningLabel *m_rateWarning = nullptr;
    bool m_rateTyped = false; // the rate field holds what was typed and is not stored yet
    QComboBox *m_browser = nullptr;
    QPushButton *m_copy = nullptr;
    ToggleSwitch *m_automatic = nullptr;
    QPushButton *m_checkNow = nullptr;
    QLabel *m_lastChecked = nullptr;
    QLabel *m_updateFooter = nullptr;
    QLabel *m_engineVersion = nullptr;
    ToggleSwitch *m_autoUpdate = nullptr;
    QPushButton *m_updateNow = nullptr;
    QPushButton *m_reinstall = nullptr;
};

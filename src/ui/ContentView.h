#pragma once

#include "convert/MediaInfo.h"
#include "model/Analysis.h"
#include "shared/Quality.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QUrl>
#include <QWidget>

#include <optional>

class ElidedLabel;
class EngineBanner;
class EngineManager;
class FieldFrame;
class FilePreviewRow;
class ItemListView;
class FolderChooser;
class LinkButton;
class PreviewRow;
class ProminentButton;
class SymbolLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class Spinner;
class Store;
class WarningLabel;

// The main window's content: the setup banner, the link field, the preview, the row of
// controls, the list of entries and the footer. It shows the store, the installer and the
// preferences, and calls their operations.
class ContentView : public QWidget {
    Q_OBJECT
public:
    ContentView(Store &store, EngineManager &engine, FolderChooser &folderChooser,
                QWidget *parent = nullptr);
    ~ContentView() override;

    // The presets the link menu offers for an analysis.
    static QList<Quality> options(const std::optional<Analysis> &analysis);
    // The link preset shown after an analysis: the preferred one when offered, else the
    // highest picture on offer that does not exceed it.
    static Quality chosenQuality(const QList<Quality> &offered, Quality preferred);

    // The file preset a conversion uses: the stored one when it is a file preset, with MP3
    // in place of making a plain sound file smaller.
    static Quality fileQualityFor(Quality stored, bool audioOnly);

    // The link preset in the Format menu.
    Quality quality() const { return m_quality; }
    // One plain sound file is chosen.
    bool audioOnly() const;
    Quality fileQuality() const;
    // Why the chosen file can't be converted.
    std::optional<QString> fileProblem() const;

    // The window was shown for the first time.
    void firstShown();
    // URLs dropped onto the window; whether they were taken.
    bool drop(const QList<QUrl> &urls);
    // Presses the button that starts the work, if it can act.
    void pressDefaultButton();
    // Asks for the download folder.
    void chooseFolder();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeLinkField();
    QWidget *makeControls();
    QWidget *makeFileControls();
    QWidget *makeSoundExtras();
    QWidget *makeEntries();
    QWidget *makeFooter();

    void refresh();
    void refreshLinkField();
    void refreshPreview();
    void refreshControls();
    void refreshSaveWarning();
    void refreshFileControls();
    void refreshEntries();
    void refreshFooter();
    void refreshClearFinished(std::optional<int> changedRow = std::nullopt);
    void analysisChanged();
    bool filesChosen() const;
    bool playlistSwitchShown() const;

    Store &m_store;
    EngineManager &m_engine;
    FolderChooser &m_folderChooser;
    QNetworkAccessManager m_network; // for remote thumbnails
    Quality m_quality = Quality::p720;

    EngineBanner *m_banner = nullptr;

    // The link field.
    FieldFrame *m_linkField = nullptr;
    SymbolLabel *m_linkSymbol = nullptr;
    ElidedLabel *m_fileName = nullptr;
    QLineEdit *m_linkEdit = nullptr;
    Spinner *m_spinner = nullptr;
    QToolButton *m_clear = nullptr;
    QPushButton *m_paste = nullptr;
    QPushButton *m_choose = nullptr;

    // The preview.
    PreviewRow *m_preview = nullptr;
    WarningLabel *m_analyzeWarning = nullptr;

    // The link controls.
    QWidget *m_controls = nullptr;
    QComboBox *m_format = nullptr;
    QCheckBox *m_subtitles = nullptr;
    QCheckBox *m_wholePlaylist = nullptr;
    ProminentButton *m_download = nullptr;

    // The file controls.
    FilePreviewRow *m_filePreview = nullptr;
    WarningLabel *m_fileWarning = nullptr;
    QWidget *m_fileControls = nullptr;
    QComboBox *m_fileFormat = nullptr;
    ProminentButton *m_convert = nullptr;
    QWidget *m_soundExtras = nullptr;
    QCheckBox *m_evenLoudness = nullptr;
    QCheckBox *m_trim = nullptr;
    QWidget *m_trimTimes = nullptr;
    QLineEdit *m_trimStart = nullptr;
    QLineEdit *m_trimEnd = nullptr;
    WarningLabel *m_trimWarning = nullptr;
    WarningLabel *m_saveWarning = nullptr;

    // The entries.
    QStackedWidget *m_entries = nullptr;
    QWidget *m_placeholder = nullptr;
    ItemListView *m_list = nullptr;

    // The footer.
    QLabel *m_folderSymbol = nullptr;
    ElidedLabel *m_folderText = nullptr;
    LinkButton *m_change = nullptr;
    LinkButton *m_clearFinished = nullptr;
};

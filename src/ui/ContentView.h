#pragma once

#include "shared/Quality.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QUrl>
#include <QWidget>

class ChoicePreview;
class EngineBanner;
class EngineManager;
class EntriesView;
class FileControls;
class FolderChooser;
class Footer;
class LinkBar;
class LinkControls;
class SoundExtras;
class Store;
class WarningLabel;

// The main window's content, composed of its parts from top to bottom: the setup banner, the
// link bar, the preview of what was pasted or chosen, the link or file controls with the
// sound extras, the list of entries and the footer. It lays them out and takes what reaches
// the window as a whole: drops, Ctrl+V and Return.
class ContentView : public QWidget {
    Q_OBJECT
public:
    ContentView(Store &store, EngineManager &engine, FolderChooser &folderChooser,
                QWidget *parent = nullptr);
    ~ContentView() override;

    // The link preset in the Format menu.
    Quality quality() const;

    // The window was shown for the first time.
    void firstShown();
    // URLs dropped onto the window; whether they were taken.
    bool drop(const QList<QUrl> &urls);
    // Presses the button that starts the work, if it can act.
    void pressDefaultButton();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void refreshSaveWarning();

    Store &m_store;
    EngineManager &m_engine;
    QNetworkAccessManager m_network; // for remote thumbnails

    EngineBanner *m_banner = nullptr;
    LinkBar *m_linkBar = nullptr;
    ChoicePreview *m_preview = nullptr;
    LinkControls *m_linkControls = nullptr;
    FileControls *m_fileControls = nullptr;
    SoundExtras *m_soundExtras = nullptr;
    WarningLabel *m_saveWarning = nullptr;
    EntriesView *m_entries = nullptr;
    Footer *m_footer = nullptr;
};

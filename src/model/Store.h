#pragma once

#include "model/ConversionRunner.h"
#include "model/DownloadRunner.h"
#include "model/FileIntake.h"
#include "model/ItemList.h"
#include "model/KeepAwake.h"
#include "model/LinkIntake.h"
#include "shared/Quality.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <chrono>
#include <functional>

class Preferences;
class ClipboardPort;
class AwakePort;
class BadgePort;
class FolderChooser;
class FileChooser;
class WorkspacePort;

// What a store is made over: its data folder, its preferences and the desktop's ports.
// The application hands the real ones; tests hand their own.
struct StoreContext {
    QString dataDir;                        // holds downloads.json
    Preferences *preferences = nullptr;     // required
    ClipboardPort *clipboard = nullptr;     // none: an empty clipboard
    BadgePort *badge = nullptr;             // none: no launcher badge
    AwakePort *awake = nullptr;             // none: the computer may sleep as it likes
    FolderChooser *folderChooser = nullptr; // none: "ask where" finds no folder
    WorkspacePort *workspace = nullptr;     // none: reveal and open do nothing
    FileChooser *fileChooser = nullptr;     // none: choosing files finds none
    std::function<double()> clock;          // seconds since 1970; none: the system clock
    bool autoUpdateEngine = true;           // run the weekly yt-dlp update when created
    bool restoreInBackground = false;       // read downloads.json on a worker (ItemList)
    std::chrono::milliseconds probeTimeLimit = MediaInfo::probeTimeLimit; // for each ffprobe run
};

// The application's one model object, made of parts that each own their state: the list and
// its queue, the download and conversion runners, the link field and the file intake. It
// makes them, wires them together and carries out what joins them, such as turning the link
// field or the chosen files into list entries. Lives on the main thread.
class Store : public QObject {
    Q_OBJECT

public:
    static constexpr int maxConcurrent = ItemList::maxConcurrent;

    explicit Store(StoreContext context, QObject *parent = nullptr);
    ~Store() override;

    // The application's instance; set once by the application at start.
    static Store *shared();
    static void setShared(Store *store);

    ItemList &list() { return m_list; }
    const ItemList &list() const { return m_list; }
    DownloadRunner &downloads() { return m_downloads; }
    ConversionRunner &conversions() { return m_conversions; }
    LinkIntake &linkIntake() { return m_linkIntake; }
    const LinkIntake &linkIntake() const { return m_linkIntake; }
    FileIntake &fileIntake() { return m_fileIntake; }
    const FileIntake &fileIntake() const { return m_fileIntake; }

    Preferences &preferences() const { return *m_context.preferences; }
    QString folder() const;

    // Queues the link in the link field and empties the field.
    void download(Quality quality, bool subtitles);
    // Queues a conversion of each chosen file and empties the choice.
    void extract(Quality quality, bool evenLoudness);
    // New entries as the Download and Convert buttons make them: a download of link (a single
    // video keeps the stretch given), a conversion of file (a sound preset keeps the stretch
    // times gives).
    static Item downloadItem(const QString &link, Quality quality, bool subtitles,
                             bool wholePlaylist, const QString &folder, const Trim &stretch = {});
    static Item conversionItem(const QUrl &file, Quality quality, bool evenLoudness,
                               const Trim &times, const QString &folder);
    // Puts new entries at the front of the list, in order (the last given ends up first, the
    // first given starts first), saves and runs the queue.
    void queue(QList<Item> items);
    // Makes a finished entry's files the choice, with a sound preset preselected.
    void extractAudio(const QUuid &id);
    // Runs an entry the queue has given a slot, by the runner its kind needs.
    void start(const QUuid &id);

    // An address the application was asked to open, as it was handed over: a file joins the
    // file selection; a "nubito:" address puts its link into the link field, brings the window
    // to the front and, with "start=1", starts the download; a plain web address goes into the
    // link field as it is.
    void handleOpen(const QString &address);

    void autoUpdateEngine();

Q_SIGNALS:
    // The main window is to come to the front and be activated.
    void activationRequested();

private:
    StoreContext m_context;
    ItemList m_list;
    DownloadRunner m_downloads;
    ConversionRunner m_conversions;
    LinkIntake m_linkIntake;
    FileIntake m_fileIntake;
    KeepAwake m_keepAwake;
};

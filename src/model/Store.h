#pragma once

#include "engine/Job.h"
#include "model/Analysis.h"
#include "model/ConversionLeftovers.h"
#include "model/FileSelection.h"
#include "model/Item.h"
#include "model/ListSaver.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class Preferences;
class ClipboardPort;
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
    FolderChooser *folderChooser = nullptr; // none: "ask where" finds no folder
    WorkspacePort *workspace = nullptr;     // none: reveal and open do nothing
    FileChooser *fileChooser = nullptr;     // none: choosing files finds none
    std::function<double()> clock;          // seconds since 1970; none: the system clock
    bool autoUpdateEngine = true;           // run the weekly yt-dlp update when created
    std::chrono::milliseconds probeTimeLimit = MediaInfo::probeTimeLimit; // for each ffprobe run
};

// The application's one model object: the list, its queue, the link field and its analysis.
// Lives on the main thread; every field is read and written there.
class Store : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY linkChanged)
    Q_PROPERTY(
        bool wholePlaylist READ wholePlaylist WRITE setWholePlaylist NOTIFY wholePlaylistChanged)
    Q_PROPERTY(bool analyzing READ analyzing NOTIFY analyzingChanged)

public:
    static constexpr int maxConcurrent = 2;

    explicit Store(StoreContext context, QObject *parent = nullptr);
    ~Store() override;

    // The application's instance; set once by the application at start.
    static Store *shared();
    static void setShared(Store *store);

    // The list, newest first.
    const QList<Item> &items() const { return m_items; }
    std::optional<int> index(const QUuid &id) const;
    const Item *item(const QUuid &id) const;
    int activeCount() const;

    QString saveURL() const;
    QString folder() const;
    Preferences &preferences() const { return *m_context.preferences; }
    WorkspacePort *workspace() const { return m_context.workspace; }

    void save();
    // Blocks until every save asked for so far is on disk.
    void waitForSaves();
    void pump();

    // Downloads.
    void download(Quality quality, bool subtitles);
    void start(const QUuid &id);
    void handle(const QString &line, const QUuid &id);
    QStringList cookieArgs() const;
    QString subLang() const;
    static QString clean(const QString &error);
    static bool isTransient(const QString &error);
    qint64 fileCount(const QUuid &id) const { return m_fileCounts.value(id); }
    bool isRunning(const QUuid &id) const { return m_jobs.contains(id); }

    // List commands.
    void pause(const QUuid &id);
    void resume(const QUuid &id);
    void remove(const QUuid &id);
    void clearFinished();
    void stopAll();
    // Quitting: whether any entry is running (downloads and conversions alike), and what
    // quitting does to them: every run stopped, every running entry paused, the list saved.
    bool hasRunning() const;
    void pauseForQuit();
    // Whether every stopped process has ended and its run tidied up after it.
    bool runsEnded() const;
    void reveal(const Item &item);
    void open(const Item &item);

    // The link field and its analysis.
    QString link() const { return m_link; }
    void setLink(const QString &text);
    QString trimmedLink() const;
    bool linkIsValid() const;
    bool wholePlaylist() const { return m_wholePlaylist; }
    void setWholePlaylist(bool on);
    const std::optional<Analysis> &analysis() const { return m_analysis; }
    bool analyzing() const { return m_analyzing; }
    const std::optional<QString> &analyzeError() const { return m_analyzeError; }
    void analyze(double delay);

    // Local files chosen for conversion, and the first one's probe.
    const FileSelection &selection() const { return m_selection; }
    const QList<QUrl> &files() const { return m_selection.files; }
    // Replaces the choice; a different list empties the link field, resets the trim fields and
    // probes the first file again.
    void setFiles(const QList<QUrl> &files);
    const std::optional<MediaInfo> &fileInfo() const { return m_selection.info; }
    const std::optional<QString> &fileError() const { return m_selection.error; }
    static const QSet<QString> &videoExtensions();
    // Keeps the media files among urls and makes them the choice; false when none was media.
    bool addFiles(const QList<QUrl> &urls);
    void probeFiles();
    void chooseFiles();
    // Files copied in the file manager, else a pasted path, else the text as a link.
    void paste();
    // Files handed over from outside; deliveries close together join into one choice.
    void openFromFinder(const QList<QUrl> &urls);

    // Trimming the chosen file's sound.
    bool trimming() const { return m_selection.trimming; }
    void setTrimming(bool on);
    QString trimStart() const { return m_selection.trimStart; }
    void setTrimStart(const QString &text);
    QString trimEnd() const { return m_selection.trimEnd; }
    void setTrimEnd(const QString &text);
    Trim trim() const { return m_selection.trim(); }

    // Conversions.
    void extract(Quality quality, bool evenLoudness);
    // Makes a finished entry's files the choice, with a sound preset preselected.
    void extractAudio(const QUuid &id);
    QString saveFolder(const QUrl &source) const;
    // A path in folder for name and ext at which nothing exists yet and that no running
    // conversion has reserved; "/" and ":" in the name become "-".
    static QString uniquePath(const QString &folder, const QString &name, const QString &ext,
                              const QSet<QString> &reserved = {});

    // Link intake. An address the application was asked to open, as it was handed over: a
    // file joins the file selection; a "nubito:" address puts its link into the link field,
    // brings the window to the front and, with "start=1", starts the download.
    void handleOpen(const QString &address);
    void handleOpen(const QUrl &url);
    // Takes a new YouTube link from the clipboard into an empty link field.
    void checkClipboard();

    QString lastClipboard() const { return m_lastClipboard; }
    void setLastClipboard(const QString &text) { m_lastClipboard = text; }

    void autoUpdateEngine();

Q_SIGNALS:
    // Fine-grained changes of items, so that a list model repaints one row for one change.
    void itemInserted(int row);
    void itemRemoved(int row);
    void itemChanged(int row);
    void itemsReset();
    void linkChanged(const QString &link);
    void wholePlaylistChanged(bool on);
    void analysisChanged();
    void analyzingChanged(bool analyzing);
    void analyzeErrorChanged();
    void filesChanged();
    void fileInfoChanged();
    void fileErrorChanged();
    void trimmingChanged(bool on);
    void trimStartChanged(const QString &text);
    void trimEndChanged(const QString &text);
    // The main window is to come to the front and be activated.
    void activationRequested();

private:
    void restore();
    void insertItem(int row, Item item);
    void removeItem(int row);
    // Applies change to the entry with id and announces it; false when the entry is gone.
    bool update(const QUuid &id, const std::function<void(Item &)> &change);
    void updateBadge();
    double now() const;

    // Every child process of an entry is tracked from its start until it has ended, stopped
    // or not: one that is still ending keeps its run slot, and its entry starts no other.
    void trackJob(const QUuid &id, std::shared_ptr<Job> job);
    // The entry's process has ended: its slot is free for pump, and the partial files of an
    // entry removed while it ran can go.
    void untrackJob(const QUuid &id, const Job &job);
    // Entries that hold a run slot: those downloading, and those whose process is ending.
    qsizetype slotsTaken() const;

    // Deletes a download's partial file and yt-dlp's companions of it: its fragments and its
    // ".ytdl" state file.
    static void deletePartialFiles(const QString &partial);

    QCoro::Task<> runDownload(QUuid id, std::shared_ptr<Job> job, QString program,
                              QStringList arguments);
    void finishDownload(const QUuid &id, const Job &job, const JobResult &result);
    void startExtract(const QUuid &id);
    QCoro::Task<> runExtract(QUuid id, std::shared_ptr<Job> job, QString ffmpeg);
    QCoro::Task<> runProbe(quint64 generation, QString path);
    void setFileInfo(std::optional<MediaInfo> info);
    void setFileError(std::optional<QString> error);
    QCoro::Task<> runAnalysis(quint64 generation, double delay, QStringList arguments);

    void setAnalysis(std::optional<Analysis> analysis);
    void setAnalyzing(bool analyzing);
    void setAnalyzeError(std::optional<QString> error);

    StoreContext m_context;
    QList<Item> m_items;
    mutable QHash<QUuid, int> m_positions;
    mutable bool m_positionsValid = false;

    QString m_link;
    std::optional<Analysis> m_analysis;
    bool m_analyzing = false;
    std::optional<QString> m_analyzeError;
    bool m_wholePlaylist = false;
    FileSelection m_selection;
    quint64 m_probeGeneration = 0;   // a new choice cancels the pending probe
    std::shared_ptr<Job> m_probeJob; // and ends its ffprobe
    double m_lastFinderOpen = -std::numeric_limits<double>::infinity();
    QSet<QString> m_reservedOutputs; // output paths of conversions under way
    ConversionLeftovers m_leftovers; // outputs of conversions cut short by the last end

    QHash<QUuid, std::shared_ptr<Job>> m_jobs; // the live process of each entry, if any
    QHash<QUuid, QString> m_deleteWhenEnded;   // partial files of removed entries still running
    QHash<QUuid, qint64> m_fileCounts;
    quint64 m_analysisGeneration = 0; // a newer analysis cancels the pending one
    std::shared_ptr<class Delay> m_analysisWait;
    QString m_lastClipboard;

    ListSaver m_saver;
};

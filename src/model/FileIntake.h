#pragma once

#include "model/FileSelection.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class ClipboardPort;
class Job;
class FileChooser;
class LinkIntake;
class Preferences;

// Local files coming in for conversion, from the file chooser, a drop, the clipboard or
// another program: the choice they make, the probe of its first file and the trim fields.
// A link and local files are never chosen together: a choice empties the link field, and a
// link empties the choice.
class FileIntake : public QObject {
    Q_OBJECT

public:
    // clipboard and fileChooser: none finds nothing; clock: seconds since 1970, none the
    // system clock.
    FileIntake(LinkIntake &links, const Preferences &preferences, ClipboardPort *clipboard,
               FileChooser *fileChooser, std::function<double()> clock, QObject *parent = nullptr);
    ~FileIntake() override;

    const FileSelection &selection() const { return m_selection; }
    const QList<QUrl> &files() const { return m_selection.files; }
    // Replaces the choice; a different list empties the link field, resets the trim fields and
    // probes the first file again.
    void setFiles(const QList<QUrl> &files);
    const std::optional<MediaInfo> &fileInfo() const { return m_selection.info; }
    const std::optional<QString> &fileError() const { return m_selection.error; }
    // How long ffprobe may take to describe the first file.
    void setProbeTimeLimit(std::chrono::milliseconds limit) { m_probeTimeLimit = limit; }
    static const QSet<QString> &videoExtensions();
    // Keeps the media files among urls and makes them the choice; false when none was media.
    bool addFiles(const QList<QUrl> &urls);
    void probeFiles();
    // The file chooser, opened in the folder of the last file chosen with it, else in the
    // download folder.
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

Q_SIGNALS:
    void filesChanged();
    void fileInfoChanged();
    void fileErrorChanged();
    void trimmingChanged(bool on);
    void trimStartChanged(const QString &text);
    void trimEndChanged(const QString &text);
    // Files were chosen: the main window is to come to the front.
    void activationRequested();

private:
    QCoro::Task<> runProbe(quint64 generation, QString path);
    void setFileInfo(std::optional<MediaInfo> info);
    void setFileError(std::optional<QString> error);
    double now() const;

    LinkIntake &m_links;
    const Preferences &m_preferences;
    ClipboardPort *const m_clipboard;
    FileChooser *const m_fileChooser;
    const std::function<double()> m_clock;

    FileSelection m_selection;
    QString m_lastChosenFolder;
    quint64 m_probeGeneration = 0;   // a new choice cancels the pending probe
    std::shared_ptr<Job> m_probeJob; // and ends its ffprobe
    std::chrono::milliseconds m_probeTimeLimit = MediaInfo::probeTimeLimit;
    double m_lastFinderOpen = -std::numeric_limits<double>::infinity();
};

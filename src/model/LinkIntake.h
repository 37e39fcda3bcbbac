#pragma once

#include "model/Analysis.h"
#include "model/Item.h"
#include "model/Trim.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ClipboardPort;
class Delay;
class Preferences;

// The link field: the link, typed or taken in from outside (an address the application was
// asked to open, "nubito://download?url=…&start=1", or a YouTube link on the clipboard), the
// playlist switch, and the look-up of the link with yt-dlp before anything is downloaded.
class LinkIntake : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY linkChanged)
    Q_PROPERTY(
        bool wholePlaylist READ wholePlaylist WRITE setWholePlaylist NOTIFY wholePlaylistChanged)
    Q_PROPERTY(bool analyzing READ analyzing NOTIFY analyzingChanged)

public:
    struct OpenRequest {
        std::optional<QString> link; // none: the address carries no usable link
        bool start = false;          // the download is to start at once
    };

    // Reads the link and the start wish from an opened address, exactly as it was handed over.
    // A plain web address is itself the link, without a start wish.
    static OpenRequest read(const QString &address);
    // Whether stripped clipboard text is a link the clipboard watch takes: it begins with
    // "http" and names one of YouTube's domains followed by "/", all compared in lower case.
    static bool isWatchedLink(const QString &text);

    // clipboard: none reads as an empty clipboard.
    LinkIntake(Preferences &preferences, ClipboardPort *clipboard, QObject *parent = nullptr);
    ~LinkIntake() override;

    QString link() const { return m_link; }
    void setLink(const QString &text);
    QString trimmedLink() const;
    bool linkIsValid() const;
    bool wholePlaylist() const { return m_wholePlaylist; }
    void setWholePlaylist(bool on);

    // A stretch of one video, cut before it is downloaded: the Trim switch and the From and To
    // fields, reset whenever the link changes.
    bool trimming() const { return m_trimming; }
    void setTrimming(bool on);
    QString trimStart() const { return m_trimStart; }
    void setTrimStart(const QString &text);
    QString trimEnd() const { return m_trimEnd; }
    void setTrimEnd(const QString &text);
    // Puts an entry's link back into the field, with its stretch in the Trim fields.
    void takeAgain(const Item &entry);
    // Whether the link can give a stretch: a valid link to one video, not a whole playlist.
    bool offersStretch() const;
    // The typed times read against the video's length; nothing to trim unless trimming is on
    // and the link offers a stretch.
    Trim trim() const;

    const std::optional<Analysis> &analysis() const { return m_analysis; }
    bool analyzing() const { return m_analyzing; }
    const std::optional<QString> &analyzeError() const { return m_analyzeError; }
    // Looks the link up after delay seconds; a newer look-up cancels this one.
    void analyze(double delay);

    // Takes a new YouTube link from the clipboard into an empty link field. What the clipboard
    // held at start is never taken, also where it can first be read only later (on Wayland,
    // once the window has the focus).
    void checkClipboard();
    QString lastClipboard() const { return m_lastClipboard; }
    void setLastClipboard(const QString &text) { m_lastClipboard = text; }

Q_SIGNALS:
    void linkChanged(const QString &link);
    void wholePlaylistChanged(bool on);
    void analysisChanged();
    void analyzingChanged(bool analyzing);
    void analyzeErrorChanged();
    void trimmingChanged(bool on);
    void trimStartChanged(const QString &text);
    void trimEndChanged(const QString &text);

private:
    QCoro::Task<> runAnalysis(quint64 generation, double delay, QStringList arguments);
    void setAnalysis(std::optional<Analysis> analysis);
    void setAnalyzing(bool analyzing);
    void setAnalyzeError(std::optional<QString> error);

    Preferences &m_preferences;
    ClipboardPort *const m_clipboard;

    QString m_link;
    bool m_wholePlaylist = false;
    bool m_trimming = false;
    QString m_trimStart;
    QString m_trimEnd;
    std::optional<Analysis> m_analysis;
    bool m_analyzing = false;
    std::optional<QString> m_analyzeError;
    quint64 m_analysisGeneration = 0; // a newer analysis cancels the pending one
    std::shared_ptr<Delay> m_analysisWait;
    QString m_lastClipboard;
    bool m_clipboardAtStartKnown = false;
};

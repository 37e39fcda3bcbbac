/*
 * Turns local files from the chooser, a paste or an outside delivery into one current choice.
 * These paths meet in addFiles, which drops what is not media and hands the rest to setFiles; that
 * stores the list, clears the link, resets the trim fields and starts a probe of the first file.
 * The probe is a coroutine that ends in setFileInfo or setFileError, unless m_probeGeneration has
 * moved on while it waited. The setters emit their signal only when the value differs.
 */
#include "model/FileIntake.h"

#include "engine/Job.h"
#include "model/LinkIntake.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>

namespace {

bool isAudiovisual(const QMimeType &type)
{
    const auto audiovisual = [](const QString &name) {
        return name.startsWith(QLatin1String("video/")) || name.startsWith(QLatin1String("audio/"));
    };
    if (!type.isValid() || type.isDefault())
        return false;
    if (audiovisual(type.name()))
        return true;
    // A type without an audio or video name of its own still counts when one it derives from,
    // directly or further up, has such a name.
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.cbegin(), ancestors.cend(), audiovisual);
}

} // namespace

FileIntake::FileIntake(LinkIntake &links, const Preferences &preferences, ClipboardPort *clipboard,
                       FileChooser *fileChooser, std::function<double()> clock, QObject *parent)
    : QObject(parent),
      m_links(links),
      m_preferences(preferences),
      m_clipboard(clipboard),
      m_fileChooser(fileChooser),
      m_clock(std::move(clock))
{
    // The two checks keep link and files from clearing each other in a circle: the empty link that
    // setFiles sets is ignored here, and the empty list set here leaves the link alone.
    connect(&links, &LinkIntake::linkChanged, this, [this](const QString &link) {
        if (!link.isEmpty() && !m_selection.files.isEmpty())
            setFiles({});
    });
}

FileIntake::~FileIntake()
{
    // Counted up before stop(), because a QPointer to this object is cleared only later, in
    // QObject's destructor.
    ++m_probeGeneration; // the pending probe finds nothing to report to
    if (m_probeJob)
        m_probeJob->stop();
}

double FileIntake::now() const
{
    if (m_clock)
        return m_clock();
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

const QSet<QString> &FileIntake::videoExtensions()
{
    static const QSet<QString> extensions{
        QStringLiteral("mkv"),  QStringLiteral("webm"), QStringLiteral("avi"),
        QStringLiteral("flv"),  QStringLiteral("wmv"),  QStringLiteral("ts"),
        QStringLiteral("m2ts"), QStringLiteral("mts"),  QStringLiteral("ogv"),
        QStringLiteral("3gp"),  QStringLiteral("vob"),  QStringLiteral("mpg"),
        QStringLiteral("mpeg")};
    return extensions;
}

bool FileIntake::addFiles(const QList<QUrl> &urls)
{
    const QMimeDatabase types;
    QList<QUrl> accepted;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // Types match by name too: a name alone, or a folder's, is no file to convert.
        if (!QFileInfo(path).isFile())
            continue;
        // The suffix decides first and ignores case, so "Clip.MKV" passes as "mkv" whatever its
        // MIME type; other names depend on the MIME lookup.
        if (videoExtensions().contains(QFileInfo(path).suffix().toLower())
            || isAudiovisual(types.mimeTypeForFile(path)))
            accepted.append(url);
    }
    if (accepted.isEmpty())
        return false;
    setFiles(accepted);
    // Emitted even if the accepted list equals the current choice and setFiles changed nothing.
    Q_EMIT activationRequested();
    return true;
}

void FileIntake::setFiles(const QList<QUrl> &files)
{
    if (files == m_selection.files)
        return;
    // Stored before any signal goes out, so that slots and the link handler already see the new
    // choice.
    m_selection.files = files;
    Q_EMIT filesChanged();
    if (!files.isEmpty() && !m_links.link().isEmpty())
        m_links.setLink(QString());
    setTrimming(false);
    setTrimStart(QString());
    setTrimEnd(QString());
    probeFiles();
}

void FileIntake::probeFiles()
{
    const quint64 generation = ++m_probeGeneration; // cancels the pending probe
    // The member is emptied before the old job is stopped, so nothing that runs during stop()
    // finds the old job there.
    if (const auto pending = std::exchange(m_probeJob, nullptr))
        pending->stop();
    setFileInfo(std::nullopt);
    setFileError(std::nullopt);
    if (m_selection.files.isEmpty())
        return;
    m_probeJob = std::make_shared<Job>();
    runProbe(generation, m_selection.files.constFirst().toLocalFile());
}

QCoro::Task<> FileIntake::runProbe(quint64 generation, QString path)
{
    // The object may be gone when the coroutine resumes, so self is tested before any member is
    // read.
    QPointer<FileIntake> self(this);
    auto probe = MediaInfo::probe(path, m_probeJob, m_probeTimeLimit);
    ProbeResult result = co_await probe;
    if (!self || self->m_probeGeneration != generation)
        co_return; // a newer choice or the store's end cancelled this probe
    // Reached only by the current probe; an outdated one would drop its successor's job here.
    m_probeJob.reset();
    if (result.info) {
        setFileInfo(std::move(result.info));
    } else if (const auto limit = result.limitText()) {
        setFileError(*limit);
    } else {
        //: "Setting up" is the one-time install of Nubito's tools, not its Settings
        const QString settingUp = tr("Nubito is still setting up. Try again in a moment.");
        // A missing tool gets the message about setting up, since the file itself may be fine;
        // other failures without a limit text say it is not media.
        setFileError(result.failure != ProbeResult::Failure::noTool ? ProbeResult::notMediaText()
                                                                    : settingUp);
    }
}

void FileIntake::setFileInfo(std::optional<MediaInfo> info)
{
    if (info == m_selection.info)
        return;
    m_selection.info = std::move(info);
    Q_EMIT fileInfoChanged();
}

void FileIntake::setFileError(std::optional<QString> error)
{
    if (error == m_selection.error)
        return;
    m_selection.error = std::move(error);
    Q_EMIT fileErrorChanged();
}

void FileIntake::setTrimming(bool on)
{
    if (on == m_selection.trimming)
        return;
    m_selection.trimming = on;
    Q_EMIT trimmingChanged(on);
}

void FileIntake::setTrimStart(const QString &text)
{
    if (text == m_selection.trimStart)
        return;
    m_selection.trimStart = text;
    Q_EMIT trimStartChanged(text);
}

void FileIntake::setTrimEnd(const QString &text)
{
    if (text == m_selection.trimEnd)
        return;
    m_selection.trimEnd = text;
    Q_EMIT trimEndChanged(text);
}

void FileIntake::chooseFiles()
{
    if (!m_fileChooser)
        return;
    const QString start = !m_lastChosenFolder.isEmpty() && QFileInfo(m_lastChosenFolder).isDir()
                              ? m_lastChosenFolder
                              : m_preferences.folder();
    const QList<QUrl> chosen = m_fileChooser->chooseFiles(
        start, tr("Choose video or audio files to convert"),
        //: The button that takes the files in the file chooser
        tr("Choose"), QStringList(videoExtensions().cbegin(), videoExtensions().cend()));
    if (chosen.isEmpty())
        return;
    // Remembered before filtering, so the folder is kept even when addFiles accepts none of the
    // files.
    if (chosen.constFirst().isLocalFile())
        m_lastChosenFolder = QFileInfo(chosen.constFirst().toLocalFile()).absolutePath();
    addFiles(chosen);
}

void FileIntake::paste()
{
    if (!m_clipboard)
        return;
    QList<QUrl> copied = m_clipboard->fileUrls();
    copied.removeIf([](const QUrl &url) { return !url.isLocalFile(); });
    if (!copied.isEmpty() && addFiles(copied))
        return;
    const QString text = m_clipboard->text().trimmed();
    if (text.isEmpty())
        return;
    // A path that addFiles refuses falls through and is set as the link text.
    if (text.startsWith(QLatin1Char('/')) && addFiles({QUrl::fromLocalFile(text)}))
        return;
    m_links.setLink(text);
}

void FileIntake::openFromFinder(const QList<QUrl> &urls)
{
    const double time = now();
    const double since = time - m_lastFinderOpen;
    m_lastFinderOpen = time;
    // The time is measured from the previous delivery, not the first: deliveries at 10.0, 11.0 and
    // 12.2 seconds all join, as the gaps are 1.0 and 1.2. The very first one sees an infinite gap
    // and starts a new choice.
    if (since >= 1.5) {
        addFiles(urls);
        return;
    }
    // One selection handed over in several deliveries.
    QList<QUrl> combined = m_selection.files;
    for (const QUrl &url : urls) {
        if (!combined.contains(url))
            combined.append(url);
    }
    addFiles(combined);
}

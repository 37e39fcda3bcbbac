// Local files coming in: from the file chooser, a drop, the clipboard or another program; the
// choice they make and the probe that describes its first file.
#include "model/Store.h"

#include "platform/Ports.h"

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
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.cbegin(), ancestors.cend(), audiovisual);
}

} // namespace

const QSet<QString> &Store::videoExtensions()
{
    static const QSet<QString> extensions{
        QStringLiteral("mkv"),  QStringLiteral("webm"), QStringLiteral("avi"),
        QStringLiteral("flv"),  QStringLiteral("wmv"),  QStringLiteral("ts"),
        QStringLiteral("m2ts"), QStringLiteral("mts"),  QStringLiteral("ogv"),
        QStringLiteral("3gp"),  QStringLiteral("vob"),  QStringLiteral("mpg"),
        QStringLiteral("mpeg")};
    return extensions;
}

bool Store::addFiles(const QList<QUrl> &urls)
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
        if (videoExtensions().contains(QFileInfo(path).suffix().toLower())
            || isAudiovisual(types.mimeTypeForFile(path)))
            accepted.append(url);
    }
    if (accepted.isEmpty())
        return false;
    setFiles(accepted);
    Q_EMIT activationRequested();
    return true;
}

void Store::setFiles(const QList<QUrl> &files)
{
    if (files == m_selection.files)
        return;
    m_selection.files = files;
    Q_EMIT filesChanged();
    if (!files.isEmpty() && !m_link.isEmpty())
        setLink(QString()); // a link and local files are never chosen together
    setTrimming(false);
    setTrimStart(QString());
    setTrimEnd(QString());
    probeFiles();
}

void Store::probeFiles()
{
    const quint64 generation = ++m_probeGeneration; // cancels the pending probe
    if (const auto pending = std::exchange(m_probeJob, nullptr))
        pending->stop();
    setFileInfo(std::nullopt);
    setFileError(std::nullopt);
    if (m_selection.files.isEmpty())
        return;
    m_probeJob = std::make_shared<Job>();
    runProbe(generation, m_selection.files.constFirst().toLocalFile());
}

QCoro::Task<> Store::runProbe(quint64 generation, QString path)
{
    QPointer<Store> self(this);
    auto probe = MediaInfo::probe(path, m_probeJob, m_context.probeTimeLimit);
    ProbeResult result = co_await probe;
    if (!self || self->m_probeGeneration != generation)
        co_return; // a newer choice or the store's end cancelled this probe
    m_probeJob.reset();
    if (result.info) {
        setFileInfo(std::move(result.info));
    } else if (const auto limit = result.limitText()) {
        setFileError(*limit);
    } else {
        setFileError(result.failure != ProbeResult::Failure::noTool
                         ? QStringLiteral("Couldn't read that file. It may not be video or audio.")
                         : QStringLiteral("Nubito is still setting up. Try again in a moment."));
    }
}

void Store::setFileInfo(std::optional<MediaInfo> info)
{
    if (info == m_selection.info)
        return;
    m_selection.info = std::move(info);
    Q_EMIT fileInfoChanged();
}

void Store::setFileError(std::optional<QString> error)
{
    if (error == m_selection.error)
        return;
    m_selection.error = std::move(error);
    Q_EMIT fileErrorChanged();
}

void Store::setTrimming(bool on)
{
    if (on == m_selection.trimming)
        return;
    m_selection.trimming = on;
    Q_EMIT trimmingChanged(on);
}

void Store::setTrimStart(const QString &text)
{
    if (text == m_selection.trimStart)
        return;
    m_selection.trimStart = text;
    Q_EMIT trimStartChanged(text);
}

void Store::setTrimEnd(const QString &text)
{
    if (text == m_selection.trimEnd)
        return;
    m_selection.trimEnd = text;
    Q_EMIT trimEndChanged(text);
}

void Store::chooseFiles()
{
    if (!m_context.fileChooser)
        return;
    const QList<QUrl> chosen = m_context.fileChooser->chooseFiles(
        QStringLiteral("Choose video or audio files to convert"), QStringLiteral("Choose"),
        QStringList(videoExtensions().cbegin(), videoExtensions().cend()));
    if (!chosen.isEmpty())
        addFiles(chosen);
}

void Store::paste()
{
    if (!m_context.clipboard)
        return;
    QList<QUrl> copied = m_context.clipboard->fileUrls();
    copied.removeIf([](const QUrl &url) { return !url.isLocalFile(); });
    if (!copied.isEmpty() && addFiles(copied))
        return;
    const QString text = m_context.clipboard->text().trimmed();
    if (text.isEmpty())
        return;
    if (text.startsWith(QLatin1Char('/')) && addFiles({QUrl::fromLocalFile(text)}))
        return;
    setLink(text);
}

void Store::openFromFinder(const QList<QUrl> &urls)
{
    const double time = now();
    const double since = time - m_lastFinderOpen;
    m_lastFinderOpen = time;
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

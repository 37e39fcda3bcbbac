#include "model/DownloadRunner.h"

#include "convert/ClipTime.h"
#include "engine/Engine.h"
#include "engine/FragmentState.h"
#include "engine/OutsideText.h"
#include "engine/ProgressThrottle.h"
#include "model/ItemList.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString progressTemplate = QStringLiteral(
    "download:PROG|%(progress._percent_str)s|%(progress._speed_str)s|%(progress._eta_str)s|"
    "%(info.playlist_index)s|%(info.n_entries)s|%(progress.tmpfilename)s");
const QString fileTemplate = QStringLiteral("after_move:FILE|%(filepath)s");
// The name a download is written under before it is moved, printed just before it begins.
const QString partTemplate = QStringLiteral("before_dl:PART|%(_filename)s");
// Each value as JSON, so that no character of a title can pass for the separator.
const QString titleTemplate =
    QStringLiteral("video:TITLE|%(title)j|%(thumbnail)j|%(playlist_title)j");
// The height part of a video's name, " (720p)", as a field of its own that exists only when
// yt-dlp knows the height: a direct link to a file is saved as "clip.mp4", not "clip (NAp).mp4".
const QString heightLabel = QStringLiteral("video: (%(height)sp):(?P<height_label> \\(\\d+p\\))");

// The title and the playlist's title as they go into names, in fields of their own so that
// the row keeps the title as it is: without leading dots, white space and characters that
// reorder text, and with the characters that yt-dlp makes wider in a name already wide, so
// that the cut to a number of bytes is made on what is written. A title of nothing else
// leaves no field, and the video's identifier stands in.
QStringList nameFieldArguments(bool wholePlaylist)
{
    const QString bidi = OutsideText::reorderingClass();
    const QString lead =
        QStringLiteral(":^[.\\s") + bidi.mid(1, bidi.size() - 2) + QStringLiteral("]*+");
    QStringList arguments{QStringLiteral("--parse-metadata"),
                          QStringLiteral("title") + lead
                              + QStringLiteral("(?P<nubito_title>(?s:.+))")};
    QString fields = QStringLiteral("nubito_title");
    if (wholePlaylist) {
        arguments << QStringLiteral("--parse-metadata")
                  << QStringLiteral("playlist_title") + lead
                         + QStringLiteral("(?P<nubito_playlist>(?s:.+))");
        fields += QStringLiteral(",nubito_playlist");
    }
    arguments << QStringLiteral("--replace-in-metadata") << fields << bidi << QString();
    // As yt-dlp's own file names have them.
    static const std::pair<const char *, const char16_t *> wider[] = {
        {"/", u"\u29F8"},   {"\\\\", u"\u29F9"}, {"\"", u"\uFF02"},
        {"\\*", u"\uFF0A"}, {":", u"\uFF1A"},    {"<", u"\uFF1C"},
        {">", u"\uFF1E"},   {"\\?", u"\uFF1F"},  {"\\|", u"\uFF5C"}};
    for (const auto &[character, wide] : wider)
        arguments << QStringLiteral("--replace-in-metadata") << fields << QLatin1String(character)
                  << QString::fromUtf16(wide);
    return arguments;
}

// The name of an entry's file; a number above 0 tells it from a file or entry that has the
// name already.
QString nameTemplate(bool isAudio, bool wholePlaylist, int number, QString stretch)
{
    const QString title = QStringLiteral("%(nubito_title,id).%1B").arg(OutsideText::fileNameBytes);
    const QString numbered = number > 0 ? QStringLiteral(" (%1)").arg(number) : QString();
    QString name = title + (isAudio ? QString() : QStringLiteral("%(height_label|)s"))
                   + stretch.replace(QLatin1Char('%'), QStringLiteral("%%"))
                   + (wholePlaylist ? QString() : numbered) + QStringLiteral(".%(ext)s");
    // A playlist's number goes on its folder.
    if (wholePlaylist)
        name = QStringLiteral("%(nubito_playlist,playlist_id).%1B").arg(OutsideText::fileNameBytes)
               + numbered + QStringLiteral("/%(playlist_index)03d - ") + name;
    return name;
}

QString trimSpacesAndTabs(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

std::optional<qint64> readInteger(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The values of a line of JSON values joined by "|", as the title template prints them; a
// value that is not a string counts as absent ("NA"). None when the text is not such a line.
std::optional<QStringList> jsonValues(QStringView text)
{
    QStringList values;
    qsizetype at = 0;
    for (;;) {
        qsizetype end = at;
        if (end < text.size() && text[end] == QLatin1Char('"')) {
            for (++end; end < text.size() && text[end] != QLatin1Char('"'); ++end) {
                if (text[end] == QLatin1Char('\\'))
                    ++end;
            }
            if (end >= text.size())
                return std::nullopt; // an unfinished string
            ++end;
        } else {
            while (end < text.size() && text[end] != QLatin1Char('|'))
                ++end;
        }
        const QString array = QLatin1Char('[') + text.mid(at, end - at) + QLatin1Char(']');
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(array.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || document.array().size() != 1)
            return std::nullopt;
        const QJsonValue value = document.array().first();
        values.append(value.isString() ? value.toString() : QStringLiteral("NA"));
        if (end == text.size())
            return values;
        if (text[end] != QLatin1Char('|'))
            return std::nullopt;
        at = end + 1;
    }
}

// ffmpeg's own progress, printed while yt-dlp has it cut a stretch: the time written so far.
const QString stretchProgressKey = QStringLiteral("out_time_us=");

// Seconds as yt-dlp reads a time range: plain decimals, to the millisecond.
QString sectionTime(double seconds)
{
    QString text = QString::number(seconds, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// A time as a file name carries it, without the colon that some file systems refuse:
// "0m30s", "1h02m03s", "0m30.5s".
QString nameTime(double seconds)
{
    const auto whole = static_cast<qint64>(std::floor(seconds));
    QString fraction = QString::number(seconds - static_cast<double>(whole), 'f', 3).mid(1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (fraction == QLatin1String("."))
        fraction.clear();
    const QString rest =
        QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0')) + fraction + QLatin1Char('s');
    if (whole < 3600)
        return QStringLiteral("%1m").arg(whole / 60) + rest;
    return QStringLiteral("%1h%2m").arg(whole / 3600).arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
           + rest;
}

} // namespace

DownloadRunner::DownloadRunner(ItemList &list, Preferences &preferences, QObject *parent)
    : QObject(parent), m_list(list), m_preferences(preferences)
{
}

QStringList DownloadRunner::cookieArgs(const Preferences &preferences)
{
    const QString browser = preferences.browser();
    if (browser.isEmpty())
        return {};
    return {QStringLiteral("--cookies-from-browser"), browser};
}

QString DownloadRunner::subLang() const
{
    const QString languages = trimSpacesAndTabs(m_preferences.subLang());
    return languages.isEmpty() ? QStringLiteral("en") : languages;
}

void DownloadRunner::start(const QUuid &id)
{
    const Item *entry = m_list.item(id);
    if (!entry)
        return;
    const auto ytdlp = Engine::ytdlp();
    if (!ytdlp) {
        m_list.update(id, [](Item &i) {
            i.state = Item::State::failed;
            //: "Setup" is the one-time install of Nubito's tools, not its Settings
            i.detail = tr("The download engine isn't installed yet. Wait for setup to finish, "
                          "then try again.");
        });
        return;
    }
    m_list.update(id, [](Item &i) {
        i.state = Item::State::downloading;
        i.say(ItemStatus::of(ItemStatus::Kind::starting));
        if (i.isStretch()) // yt-dlp cuts a stretch afresh each time
            i.progress = 0;
    });
    entry = m_list.item(id);
    if (entry->tmpPath) {
        const QString partial = QDir(entry->folder).filePath(*entry->tmpPath);
        // A stretch is cut afresh: what an earlier run wrote of it is of no use.
        if (entry->isStretch())
            QFile::remove(partial);
        else
            FragmentState::prepareToContinue(partial);
    }

    auto job = std::make_shared<Job>();
    m_list.trackJob(id, job);
    run(id, std::move(job), *ytdlp);
}

QStringList DownloadRunner::arguments(const Item &entry, int number) const
{
    QStringList arguments{QStringLiteral("--newline"),
                          QStringLiteral("--progress"),
                          QStringLiteral("--no-colors"),
                          QStringLiteral("--no-mtime"),
                          QStringLiteral("--continue"),
                          QStringLiteral("--no-warnings"),
                          QStringLiteral("--progress-template"),
                          progressTemplate,
                          QStringLiteral("--print"),
                          fileTemplate,
                          QStringLiteral("--print"),
                          titleTemplate,
                          QStringLiteral("-P"),
                          entry.folder};
    if (const auto ffmpegDir = Engine::ffmpegDir())
        arguments << QStringLiteral("--ffmpeg-location") << *ffmpegDir;
    arguments << Qualities::args(entry.quality);
    arguments << cookieArgs(m_preferences);
    if (entry.subtitles) {
        arguments << QStringLiteral("--write-subs") << QStringLiteral("--write-auto-subs")
                  << QStringLiteral("--sub-langs") << subLang() << QStringLiteral("--sub-format")
                  << QStringLiteral("vtt/best");
    }
    if (entry.retries > 0)
        arguments << QStringLiteral("--extractor-args")
                  << QStringLiteral("youtube:player_client=default,mweb");
    if (entry.wholePlaylist)
        arguments << QStringLiteral("--yes-playlist") << QStringLiteral("--ignore-errors");
    else
        arguments << QStringLiteral("--no-playlist");
    const bool isAudio = Qualities::isAudio(entry.quality);
    arguments << nameArguments(entry, number);
    // yt-dlp keeps a rate limit per connection, so a limit holds for the whole download only
    // while its fragments come one at a time.
    const auto limit = m_preferences.activeSpeedLimit();
    arguments << QStringLiteral("--concurrent-fragments")
              << QString::number(limit ? 1 : m_preferences.concurrentFragments());
    if (limit)
        arguments << QStringLiteral("--limit-rate") << limit->ytdlpRate();
    if (entry.isStretch()) {
        arguments << QStringLiteral("--download-sections") << section(entry);
        // Without new keyframes a video's cut would fall on the keyframe before the start.
        if (!isAudio)
            arguments << QStringLiteral("--force-keyframes-at-cuts");
        // yt-dlp's ffmpeg prints no progress of its own while it cuts; ffmpeg's goes to the
        // output read here.
        arguments << QStringLiteral("--downloader-args")
                  << QStringLiteral("ffmpeg_o:-progress pipe:1 -nostats");
        // The file ffmpeg writes, so that a removed or resumed stretch can find it.
        arguments << QStringLiteral("--print") << partTemplate;
    }
    arguments << entry.url;
    return arguments;
}

QStringList DownloadRunner::nameArguments(const Item &entry, int number)
{
    const bool isAudio = Qualities::isAudio(entry.quality);
    QStringList arguments = nameFieldArguments(entry.wholePlaylist);
    if (!isAudio)
        arguments << QStringLiteral("--parse-metadata") << heightLabel;
    arguments << QStringLiteral("-o")
              << nameTemplate(isAudio, entry.wholePlaylist, number,
                              entry.isStretch() ? stretchSuffix(entry) : QString());
    return arguments;
}

QStringList DownloadRunner::nameQuery(const Item &entry) const
{
    // What decides the name, and nothing that downloads.
    QStringList arguments{
        QStringLiteral("--no-warnings"), QStringLiteral("--simulate"), QStringLiteral("--print"),
        QStringLiteral("filename"),      QStringLiteral("-P"),         entry.folder};
    if (const auto ffmpegDir = Engine::ffmpegDir())
        arguments << QStringLiteral("--ffmpeg-location") << *ffmpegDir;
    arguments << Qualities::args(entry.quality) << cookieArgs(m_preferences);
    if (entry.retries > 0)
        arguments << QStringLiteral("--extractor-args")
                  << QStringLiteral("youtube:player_client=default,mweb");
    // A playlist's folder is named as its first video's path says.
    if (entry.wholePlaylist)
        arguments << QStringLiteral("--flat-playlist") << QStringLiteral("--yes-playlist")
                  << QStringLiteral("--playlist-items") << QStringLiteral("1");
    else
        arguments << QStringLiteral("--no-playlist");
    arguments << nameArguments(entry, 0);
    arguments << entry.url;
    return arguments;
}

namespace {

// The paths an entry records as its files, partial ones included, each absolute and clean.
// Looked at for every entry of a list that may be long: string work only, no file system.
QStringList recordedPaths(const Item &item)
{
    QStringList paths;
    const auto add = [&](const QString &path) {
        paths.append(QDir::cleanPath(
            QDir::isAbsolutePath(path) ? path : item.folder + QLatin1Char('/') + path));
    };
    for (const QString &path : item.savedFiles.value_or(QStringList()))
        add(path);
    for (const auto &path : {item.filePath, item.tmpPath}) {
        if (path)
            add(*path);
    }
    return paths;
}

} // namespace

int DownloadRunner::reserveName(const Item &entry, const QByteArray &answer)
{
    // A single video's name is its file's without the extension; a playlist's is the name of
    // the folder its videos go in.
    const bool playlist = entry.wholePlaylist;
    const QString printed = QString::fromUtf8(answer)
                                .section(QLatin1Char('\n'), -1, -1, QString::SectionSkipEmpty)
                                .trimmed();
    const QDir folder(entry.folder);
    const QString here = folder.absolutePath() + QLatin1Char('/');
    const QString file = QFileInfo(printed).fileName();
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString stem = playlist
                             ? (printed.startsWith(here) ? printed.mid(here.size()) : QString())
                                   .section(QLatin1Char('/'), 0, 0)
                         : dot > 0 ? file.left(dot)
                                   : file;
    if (stem.isEmpty())
        return 0; // nothing to go by: the name is yt-dlp's
    const auto candidate = [&](int number) {
        return number > 0 ? stem + QStringLiteral(" (%1)").arg(number) : stem;
    };
    const auto reserve = [&](int number) {
        m_reservedNames.insert(entry.id, folder.absoluteFilePath(candidate(number)));
        return number;
    };
    // What in the folder holds a recorded path: the file itself, or a playlist's folder.
    const auto holderHere = [&](const QString &path) {
        if (!path.startsWith(here))
            return QString();
        const QString inside = path.mid(here.size());
        const qsizetype slash = inside.indexOf(QLatin1Char('/'));
        if (playlist)
            return slash > 0 ? inside.left(slash) : QString();
        return slash < 0 ? inside : QString();
    };

    // Taken: by a file or folder here, by a download under way, or by another entry of the
    // list, whatever its state, whose files or partial file are here. The files here count
    // unless they are the entry's own, which a run that began before left. Every name these
    // bear is gathered once, each file's at every dot ("a.mp4.part": "a", "a.mp4", …), so
    // that a list of many thousand entries is gone through once for all the numbers tried.
    const auto gather = [&](QSet<QString> &names, const QString &there) {
        if (there.isEmpty())
            return;
        names.insert(there);
        if (playlist)
            return;
        for (qsizetype at = there.indexOf(QLatin1Char('.'), 1); at > 0;
             at = there.indexOf(QLatin1Char('.'), at + 1))
            names.insert(there.left(at));
    };
    QSet<QString> onDisk;
    for (const QString &there :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        gather(onDisk, there);
    QSet<QString> listed;
    for (const Item &other : m_list.items()) {
        if (other.id == entry.id)
            continue;
        for (const QString &path : recordedPaths(other))
            gather(listed, holderHere(path));
    }
    for (auto it = m_reservedNames.cbegin(); it != m_reservedNames.cend(); ++it) {
        if (it.key() != entry.id && it.value().startsWith(here))
            listed.insert(it.value().mid(here.size()));
    }
    const auto taken = [&](const QString &name, bool filesCount) {
        return listed.contains(name) || (filesCount && onDisk.contains(name));
    };

    // A run that began before goes on under the name it took then.
    static const QRegularExpression numberedFile(QStringLiteral("^(?: \\((\\d+)\\))?\\."));
    static const QRegularExpression numberedFolder(QStringLiteral("^(?: \\((\\d+)\\))?$"));
    for (const QString &path : recordedPaths(entry)) {
        const QString own = holderHere(path);
        if (!own.startsWith(stem))
            continue;
        const auto match =
            (playlist ? numberedFolder : numberedFile).match(QStringView(own).mid(stem.size()));
        if (!match.hasMatch())
            continue;
        const int number = match.captured(1).isEmpty() ? 0 : match.captured(1).toInt();
        if (number >= 0 && !taken(candidate(number), false))
            return reserve(number);
    }
    for (int number = 0;; ++number) {
        if (!taken(candidate(number), true))
            return reserve(number);
    }
}

QString DownloadRunner::section(const Item &entry)
{
    // This yt-dlp refuses an endless range ("inf") for a video whose length it wasn't told, so
    // an open end is a time past the end of any video; yt-dlp shortens it to the video's end.
    constexpr double pastAnyEnd = 1e9;
    return QLatin1Char('*') + sectionTime(entry.trimStart.value_or(0)) + QLatin1Char('-')
           + sectionTime(entry.trimEnd.value_or(pastAnyEnd));
}

QString DownloadRunner::stretchSuffix(const Item &entry)
{
    //: In a file name, the end of a video: "Concert (0m30s–end).mp4"
    const QString end = tr("end");
    return QStringLiteral(" (") + nameTime(entry.trimStart.value_or(0)) + QChar(0x2013)
           + (entry.trimEnd ? nameTime(*entry.trimEnd) : end) + QLatin1Char(')');
}

QCoro::Task<> DownloadRunner::run(QUuid id, std::shared_ptr<Job> job, QString program)
{
    QPointer<DownloadRunner> self(this);
    int number = 0;
    if (const Item *entry = m_list.item(id)) {
        // The name first, so that no two entries ever write one file: yt-dlp says what it
        // would write, and the entry takes that name, or the first free one numbered after it.
        constexpr qsizetype nameAnswerLimit = 64 * 1024;
        job->setOutputLimit(nameAnswerLimit);
        auto asking = job->run(program, nameQuery(*entry), true);
        JobResult named = co_await asking;
        job->setOutputLimit(Job::defaultOutputLimit);
        if (!self)
            co_return;
        if (named.outputCut) {
            named.status = -1;
            named.error = tr("yt-dlp answered with more than a file's name.");
        }
        entry = m_list.item(id);
        if (named.status != 0 || job->stoppedByUser() || !entry) {
            finish(id, *job, named, FileCheck{});
            co_return;
        }
        number = reserveName(*entry, named.output);
    }
    const Item *entry = m_list.item(id);
    if (!entry) {
        finish(id, *job, JobResult{}, FileCheck{});
        co_return;
    }
    const QStringList arguments = this->arguments(*entry, number);

    const std::weak_ptr<Job> weakJob = job;
    // The late progress of a stopped run must not cover the status that pause set.
    const auto stopped = [weakJob] {
        const auto running = weakJob.lock();
        return running && running->stoppedByUser();
    };
    // Progress is applied a few dozen times a second at most, the latest line winning: a flood
    // of progress lines must not keep the window from answering.
    const auto progress = ProgressThrottle::make([self, id, stopped](const QString &line) {
        if (self && !stopped())
            self->handle(line, id);
    });
    Job::LineHandler onLine = [self, id, stopped, progress](const QString &line) {
        if (!self)
            return;
        if (line.startsWith(QLatin1String("PROG|")) || line.startsWith(stretchProgressKey)) {
            if (!stopped())
                progress->offer(line);
            return;
        }
        progress->flush(); // what came before this line, first
        self->handle(line, id);
    };
    auto run = job->run(program, arguments, false, std::move(onLine));
    const JobResult result = co_await run;
    if (!self)
        co_return; // the store went away while the process ran
    progress->flush();
    FileCheck checked;
    if (result.status == 0 && !job->stoppedByUser()) {
        auto checking = check(id, job);
        checked = co_await checking;
        if (!self)
            co_return;
    }
    finish(id, *job, result, checked);
}

QCoro::Task<DownloadRunner::FileCheck> DownloadRunner::check(QUuid id, std::shared_ptr<Job> job)
{
    // A page or a message the site sent in the video's place is no download: the file is
    // read by ffprobe, as a conversion's result is. A playlist's files are its videos' own.
    const Item *entry = m_list.item(id);
    if (!entry || entry->wholePlaylist || !entry->filePath || !QFileInfo(*entry->filePath).isFile())
        co_return FileCheck{};
    const QString file = *entry->filePath;
    const bool sound = Qualities::isAudio(entry->quality);
    QPointer<DownloadRunner> self(this);
    auto probing = MediaInfo::probe(file, job, m_probeTimeLimit);
    const ProbeResult probed = co_await probing;
    if (!self)
        co_return FileCheck{};
    using Outcome = FileCheck::Outcome;
    // A check that couldn't finish, a pause or a quit during it included, says nothing.
    if (job->stoppedByUser())
        co_return FileCheck{Outcome::unchecked, {}};
    if (probed.info) {
        if (probed.info->audioCodec || probed.info->hasVideo)
            co_return FileCheck{Outcome::good, {}};
    } else if (probed.failure != ProbeResult::Failure::notMedia) {
        co_return FileCheck{Outcome::unchecked, {}};
    }
    co_return FileCheck{Outcome::notMedia, whatCameInstead(file, sound)};
}

QString DownloadRunner::whatCameInstead(const QString &file, bool sound)
{
    QFile opened(file);
    QByteArray head;
    constexpr qsizetype sniffed = 4096;
    if (opened.open(QIODevice::ReadOnly))
        head = opened.read(sniffed);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    const QByteArray lower = head.trimmed().toLower();
    const bool page = lower.startsWith("<!doctype html") || lower.startsWith("<html")
                      || lower.startsWith("<head") || lower.startsWith("<body")
                      || (lower.startsWith("<") && lower.contains("<html"));
    if (page)
        return sound ? tr("The site sent a web page instead of the sound.")
                     : tr("The site sent a web page instead of the video.");
    // Text: no control characters but line breaks and tabs, and valid UTF-8 but for a
    // character the sniffed part may have cut.
    const bool text =
        !head.isEmpty()
        && std::none_of(head.cbegin(), head.cend(),
                        [](char c) {
                            const auto byte = static_cast<unsigned char>(c);
                            return byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t';
                        })
        && !QString::fromUtf8(head.chopped(std::min<qsizetype>(3, head.size())))
                .contains(QChar::ReplacementCharacter);
    if (text)
        return sound ? tr("The site sent text instead of the sound.")
                     : tr("The site sent text instead of the video.");
    return tr("The site sent a file that is neither video nor sound.");
}

void DownloadRunner::handle(const QString &line, const QUuid &id)
{
    if (line.startsWith(QLatin1String("FILE|"))) {
        const Item *current = m_list.item(id);
        // A file outside the entry's folder is no file of this download: yt-dlp was told to
        // save there, and what else it names is never recorded, so never deleted.
        const QString path = line.mid(5);
        if (!current || !current->holds(path))
            return;
        ++m_fileCounts[id];
        m_list.update(id, [&](Item &entry) {
            entry.filePath = path;
            QStringList saved = entry.savedFiles.value_or(QStringList());
            saved.removeAll(path);
            saved.append(path);
            entry.savedFiles = std::move(saved);
        });
    } else if (line.startsWith(QLatin1String("TITLE|"))) {
        const Item *current = m_list.item(id);
        if (!current)
            return;
        const auto values = jsonValues(QStringView(line).mid(6));
        if (!values || values->size() < 3)
            return;
        const QStringList pieces = QStringList{QStringLiteral("TITLE")} + *values;
        // Until a title is known the entry shows its link, cut as every title is.
        const bool titleKnown = OutsideText::cut(current->title) != OutsideText::cut(current->url);
        if (titleKnown && current->thumbnail)
            return;
        m_list.update(id, [&](Item &entry) {
            if (!titleKnown) {
                const QString &playlistTitle = pieces[3];
                const QString title =
                    OutsideText::line(entry.wholePlaylist && playlistTitle != QLatin1String("NA")
                                              && !playlistTitle.isEmpty()
                                          ? playlistTitle
                                          : pieces[1]);
                if (!title.isEmpty()) // a title of no readable text leaves the link
                    entry.title = title;
            }
            if (!entry.thumbnail && pieces[2] != QLatin1String("NA"))
                entry.thumbnail = pieces[2];
        });
    } else if (line.startsWith(QLatin1String("PART|"))) {
        // ffmpeg writes a stretch beside its final name, with ".part" added.
        const Item *current = m_list.item(id);
        const QString partial = line.mid(5) + QStringLiteral(".part");
        if (current && current->isStretch() && current->holds(partial))
            m_list.update(id, [&](Item &entry) { entry.tmpPath = partial; });
    } else if (line.startsWith(stretchProgressKey)) {
        const Item *current = m_list.item(id);
        const auto micros = readInteger(line.mid(stretchProgressKey.size()));
        if (!current || !current->isStretch() || !micros || *micros < 0)
            return;
        const double done = static_cast<double>(*micros) / 1e6;
        const std::optional<double> length =
            current->trimEnd ? std::optional(*current->trimEnd - current->trimStart.value_or(0))
                             : std::nullopt;
        m_list.update(id, [&](Item &entry) {
            if (length && *length > 0) {
                entry.progress = std::clamp(done / *length, 0.0, 1.0);
                entry.detail = ItemStatus::percent(static_cast<qint64>(entry.progress * 100));
            } else {
                //: How much of a stretch with an open end is saved so far, such as 0:42
                entry.detail = tr("%1 saved").arg(ClipTime::label(std::min(done, 1e9)));
            }
        });
    } else if (line.startsWith(QLatin1String("PROG|"))) {
        QStringList pieces;
        qsizetype from = 0;
        for (int n = 0; n < 6; ++n) {
            const qsizetype bar = line.indexOf(QLatin1Char('|'), from);
            if (bar < 0)
                break;
            pieces.append(trimSpacesAndTabs(QStringView(line).mid(from, bar - from)));
            from = bar + 1;
        }
        if (pieces.size() < 6)
            return;
        pieces.append(trimSpacesAndTabs(QStringView(line).mid(from)));

        QString percent = pieces[1];
        percent.remove(QLatin1Char('%'));
        bool ok = false;
        double p = percent.toDouble(&ok);
        if (!ok || !std::isfinite(p))
            p = 0;
        // Nothing is more than done or less than begun; a huge number would also not fit the
        // whole number shown.
        p = std::clamp(p, 0.0, 100.0);

        QStringList parts{ItemStatus::percent(static_cast<qint64>(std::trunc(p)))};
        const QString &speed = pieces[2];
        if (speed != QLatin1String("NA") && speed != QLatin1String("Unknown B/s")
            && !speed.isEmpty())
            parts.append(speed);
        const QString &eta = pieces[3];
        if (eta != QLatin1String("NA") && eta != QLatin1String("Unknown") && !eta.isEmpty())
            //: Time still to go, such as "00:13 left"
            parts.append(tr("%1 left").arg(eta));
        double progress = p / 100;
        const auto index = readInteger(pieces[4]);
        const auto count = readInteger(pieces[5]);
        if (index && count && *count > 0) {
            //: Which video of a playlist is downloading, such as "video 3 of 12"
            parts.append(
                tr("video %1 of %2").arg(QLocale().toString(*index), QLocale().toString(*count)));
            progress = (static_cast<double>(*index) - 1 + p / 100) / static_cast<double>(*count);
        }
        m_list.update(id, [&](Item &entry) {
            entry.progress = progress;
            entry.detail = OutsideText::cut(parts.join(QStringLiteral(" · ")));
            if (pieces[6] != QLatin1String("NA") && entry.holds(pieces[6]))
                entry.tmpPath = pieces[6];
        });
    }
}

void DownloadRunner::finish(const QUuid &id, const Job &job, const JobResult &result,
                            const FileCheck &checked)
{
    using Outcome = FileCheck::Outcome;
    m_list.untrackJob(id, job);
    m_reservedNames.remove(id);
    const qint64 files = m_fileCounts.value(id);
    if (checked.outcome == Outcome::notMedia) {
        if (const Item *entry = m_list.item(id); entry && entry->filePath)
            QFile::remove(*entry->filePath); // a failure to delete leaves it; nothing else to do
    }
    m_list.update(id, [&](Item &entry) {
        if (checked.outcome == Outcome::notMedia) {
            entry.state = Item::State::failed;
            entry.detail = checked.instead;
            if (entry.savedFiles && entry.filePath)
                entry.savedFiles->removeAll(*entry.filePath);
            entry.filePath.reset();
            return;
        }
        // A stop during the check of a finished file comes too late to stop anything.
        if (job.stoppedByUser() && checked.outcome == Outcome::none) {
            if (entry.state == Item::State::downloading) {
                entry.state = Item::State::paused;
                entry.say(ItemList::pausedStatus(entry));
            }
            return;
        }
        if (result.status != 0 && !(entry.wholePlaylist && files > 0)) {
            if (entry.retries <= 1 && isTransient(result.error)) {
                ++entry.retries;
                entry.state = Item::State::queued;
                entry.say(ItemStatus::retrying(static_cast<int>(entry.retries)));
            } else {
                entry.state = Item::State::failed;
                // An error line that cleans down to nothing would leave the row blank.
                const QString reason = clean(result.error);
                entry.detail = reason.isEmpty() ? tr("Download failed.") : reason;
            }
            return;
        }
        // Status 0 is not enough: a download is done when its file is there.
        const QStringList saved = entry.savedFiles.value_or(QStringList());
        const bool anySaved = std::any_of(saved.cbegin(), saved.cend(), [](const QString &path) {
            return QFileInfo(path).isFile();
        });
        if (!anySaved) {
            entry.state = Item::State::failed;
            entry.detail = saved.isEmpty() ? tr("The download ended without saving a file.")
                                           : tr("The download ended, but its file isn't there.");
            return;
        }
        entry.state = Item::State::done;
        entry.progress = 1;
        if (entry.wholePlaylist) {
            const int count = static_cast<int>(std::min<qint64>(files, INT_MAX));
            entry.say(ItemStatus::finishedPlaylist(count, result.status != 0));
        } else {
            std::optional<qint64> bytes;
            if (entry.filePath) {
                if (const QFileInfo info(*entry.filePath); info.exists())
                    bytes = info.size();
            }
            ItemStatus said = ItemStatus::finishedDownload(bytes);
            said.unchecked = checked.outcome == Outcome::unchecked;
            entry.say(said);
        }
    });
    m_list.pump();
}

QString DownloadRunner::clean(const QString &error)
{
    static const QRegularExpression prefix(
        QStringLiteral("^ERROR:\\s*(\\[[^\\]]+\\]\\s*[\\w-]+:\\s*)?"),
        QRegularExpression::UseUnicodePropertiesOption);
    // A transfer that broke: yt-dlp's own tag and the system's error number say nothing to
    // a person.
    static const QRegularExpression transferTag(
        QStringLiteral("^\\[download\\]\\s*Got error:\\s*(\\[Errno -?\\d+\\]\\s*)?"));
    QString text = error;
    text.remove(prefix);
    text.remove(transferTag);
    for (const char *marker : {" Use --cookies", " See  http", " See http", "; please report"}) {
        const qsizetype at = text.indexOf(QLatin1String(marker));
        if (at >= 0)
            text.truncate(at);
    }
    if (error.contains(QLatin1String("--cookies")))
        //: %1 is yt-dlp's message, as it printed it; keep the names of the settings tab and
        //: section as translated
        text = tr("%1 Try Settings → Sign-in.").arg(text);
    return trimSpacesAndTabs(text);
}

bool DownloadRunner::isTransient(const QString &error)
{
    const QString lower = error.toLower();
    for (const char *marker : {"http error 403", "http error 5", "timed out", "connection",
                               "network", "reset by peer", "incompleteread", "unable to download",
                               // a body shorter than announced, and a peer that hung up
                               "bytes, expected", "did not get any data blocks", "closed"}) {
        if (lower.contains(QLatin1String(marker)))
            return true;
    }
    return false;
}

/*
 * Carries out the requests that reach the running instance as JSON and answers each with a JSON
 * object. handle() picks a method by the request's name; the methods check the types and sizes of
 * the fields they read with the shared helpers before they change the list, and answer through
 * ok() or failure(). add() and convert() build all their items before queueing them together, so
 * one bad link or file means that nothing is queued. convert() is a coroutine that waits for a
 * probe of each file, so its answer may come after handle() has returned.
 */
#include "cli/InstanceCommands.h"

#include "cli/CommandLine.h"
#include "convert/MediaInfo.h"
#include "engine/Job.h"
#include "model/FileSelection.h"
#include "model/ListFile.h"
#include "model/Store.h"
#include "platform/Preferences.h"
#include "platform/WebAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>

namespace {

QString key(const char *name)
{
    return QLatin1String(name);
}

QJsonObject ok(QJsonObject answer = {})
{
    answer.insert(key("ok"), true);
    return answer;
}

// A list of short texts, or none when the value is anything else or too much.
std::optional<QStringList> texts(const QJsonValue &value)
{
    // An absent field reads as an empty list; callers that need at least one text check for that
    // themselves.
    if (value.isUndefined())
        return QStringList();
    if (!value.isArray() || value.toArray().size() > InstanceCommands::maxOperands)
        return std::nullopt;
    QStringList result;
    for (const QJsonValue &entry : value.toArray()) {
        // One bad entry refuses the whole list, so that a command never acts on part of what was
        // asked.
        if (!entry.isString() || entry.toString().size() > InstanceCommands::maxOperandSize)
            return std::nullopt;
        result.append(entry.toString());
    }
    return result;
}

// A flag, or none when it is there with another type.
std::optional<bool> flag(const QJsonObject &request, const char *name)
{
    const QJsonValue value = request.value(key(name));
    if (value.isUndefined())
        return false;
    // Refused rather than read with toBool(), which would quietly turn a text such as "true" into
    // false.
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

// An optional short text: none when absent; refused (false) when of another type.
bool optionalText(const QJsonObject &request, const char *name, std::optional<QString> &out)
{
    // When the field is absent, out is left as it was, so callers pass an empty optional. An empty
    // text counts as given.
    const QJsonValue value = request.value(key(name));
    if (value.isUndefined())
        return true;
    if (!value.isString() || value.toString().size() > InstanceCommands::maxOperandSize)
        return false;
    out = value.toString();
    return true;
}

QString malformed()
{
    return InstanceCommands::tr("The request was not understood.");
}

} // namespace

InstanceCommands::InstanceCommands(Store &store, Mode mode, QObject *parent)
    : QObject(parent), m_store(store), m_mode(mode)
{
}

QJsonObject InstanceCommands::failure(const QString &sentence, bool usage)
{
    QJsonObject answer{{key("ok"), false}, {key("error"), sentence}};
    // Marks a mistake in how the command was given, as against one that failed while being carried
    // out. The key is left out otherwise, so its absence means no.
    if (usage)
        answer.insert(key("usage"), true);
    return answer;
}

void InstanceCommands::handle(const QJsonObject &request, SingleInstance::Reply reply)
{
    // A command that comes while the window starts acts on the whole list.
    m_store.list().waitForRestore();
    // A missing name, or one that is no text, becomes an empty text and ends at the last branch as
    // not understood.
    const QString name = request.value(key("request")).toString();
    if (name == QLatin1String("add"))
        add(request, reply);
    else if (name == QLatin1String("convert"))
        convert(request, std::move(reply));
    else if (name == QLatin1String("list"))
        list(request, reply);
    else if (name == QLatin1String("pause") || name == QLatin1String("resume")
             || name == QLatin1String("remove") || name == QLatin1String("clearFinished"))
        act(name, request, reply);
    else if (name == QLatin1String("takeOver") && m_mode == Mode::headless)
        Q_EMIT takeOverRequested(std::move(reply));
    else if (name == QLatin1String("takeOver"))
        reply(failure(tr("This Nubito has a window; it stays.")));
    else
        reply(failure(malformed()));
}

void InstanceCommands::add(const QJsonObject &request, const SingleInstance::Reply &reply)
{
    const auto links = texts(request.value(key("links")));
    const auto subtitles = flag(request, "subtitles");
    const auto playlist = flag(request, "playlist");
    std::optional<QString> formatName, from, to;
    if (!links || links->isEmpty() || !subtitles || !playlist
        || !optionalText(request, "format", formatName) || !optionalText(request, "from", from)
        || !optionalText(request, "to", to))
        return reply(failure(malformed()));
    Trim stretch;
    // One end is enough to ask for a trim; the other is then passed on as an empty text. Two
    // links, or one link with the playlist flag, are refused before the times are read.
    if (from || to) {
        if (links->size() != 1 || *playlist)
            return reply(
                failure(tr("Only one video at a time can be trimmed, not a playlist."), true));
        stretch = Trim::read(from.value_or(QString()), to.value_or(QString()), std::nullopt);
        if (stretch.problem)
            return reply(failure(*stretch.problem, true));
    }
    // The preference holds unless a format is named; an unknown name is refused instead of falling
    // back to it.
    Quality quality = m_store.preferences().quality();
    if (formatName) {
        const auto named = CommandLine::linkFormat(*formatName);
        if (!named)
            return reply(failure(tr("“%1” is no format for links.").arg(*formatName), true));
        quality = *named;
    }
    QList<Item> items;
    for (const QString &given : *links) {
        // The trimmed link is what gets checked and queued, while the refusal quotes the text as
        // it was given.
        const QString link = given.trimmed();
        if (!WebAddress::isValid(link))
            return reply(failure(tr("“%1” is no web address.").arg(given), true));
        items.append(
            Store::downloadItem(link, quality, *subtitles, *playlist, m_store.folder(), stretch));
    }
    // Built before the items are moved into the queue, since they can't be relied on afterwards.
    // The ids let the caller follow or change its entries later.
    QJsonArray entries;
    for (const Item &item : std::as_const(items))
        entries.append(QJsonObject{{key("id"), item.id.toString(QUuid::WithoutBraces).toUpper()},
                                   {key("title"), item.title}});
    m_store.queue(std::move(items));
    reply(ok({{key("entries"), entries}}));
}

// The request and the reply are taken by value because a coroutine keeps its own copies of such
// parameters; references could dangle once handle() returns during a probe.
QCoro::Task<> InstanceCommands::convert(QJsonObject request, SingleInstance::Reply reply)
{
    const auto files = texts(request.value(key("files")));
    const auto loudness = flag(request, "loudness");
    std::optional<QString> formatName, from, to;
    if (!files || files->isEmpty() || !loudness || !optionalText(request, "format", formatName)
        || !optionalText(request, "from", from) || !optionalText(request, "to", to)) {
        reply(failure(malformed()));
        co_return;
    }
    Quality quality = m_store.preferences().audioQuality();
    if (formatName) {
        const auto named = CommandLine::fileFormat(*formatName);
        if (!named) {
            reply(failure(tr("“%1” is no format for files.").arg(*formatName), true));
            co_return;
        }
        quality = *named;
    }
    const bool trimming = from || to;
    // Times need exactly one file and a sound format. The format may come from the preference read
    // above, so this check has to follow the choice of quality.
    if (trimming && (files->size() != 1 || !Qualities::isAudio(quality))) {
        reply(failure(tr("Only the sound of one file at a time can be trimmed."), true));
        co_return;
    }

    // This object can be destroyed while a probe is awaited; the pointer turns null then.
    QPointer<InstanceCommands> self(this);
    QList<std::pair<QUrl, Trim>> accepted;
    for (const QString &path : *files) {
        const QFileInfo file(path);
        // A relative path is refused because it would be looked up in this process's working
        // directory, which need not be the command's. Folders and missing files fail isFile().
        if (!QDir::isAbsolutePath(path) || !file.isFile()) {
            reply(failure(tr("“%1” is no file.").arg(path)));
            co_return;
        }
        // The checks of the window's file controls: what the probe finds, the preset, the times.
        auto job = std::make_shared<Job>();
        // Files are probed one after another, each with a job and a time limit of its own, so the
        // waits of a long list add up before the caller hears anything.
        const ProbeResult probe =
            co_await MediaInfo::probe(file.absoluteFilePath(), job, MediaInfo::probeTimeLimit);
        // Must stay ahead of any use of members after the wait. When the object is gone, the
        // coroutine ends without an answer.
        if (!self)
            co_return;
        const auto refuse = [&](const QString &sentence, bool usage = false) {
            //: %1 is a file's name, %2 why it can't be converted
            reply(failure(tr("%1: %2").arg(file.fileName(), sentence), usage));
        };
        if (!probe.info) {
            // A limit text from the probe comes first; without one, a tool that isn't there yet,
            // which is worth another try, is told apart from a file that is no media.
            refuse(probe.limitText().value_or(
                probe.failure == ProbeResult::Failure::noTool
                    ? tr("Nubito is still setting up. Try again in a moment.")
                    : ProbeResult::notMediaText()));
            co_return;
        }
        if (const auto problem = probe.info->problem(quality)) {
            refuse(*problem, true);
            co_return;
        }
        // trim() takes no arguments and has just the selection's fields to go by, so they are
        // filled in before it is asked.
        FileSelection selection;
        selection.files = {QUrl::fromLocalFile(file.absoluteFilePath())};
        selection.info = probe.info;
        selection.trimming = trimming;
        selection.trimStart = from.value_or(QString());
        selection.trimEnd = to.value_or(QString());
        const Trim times = selection.trim();
        if (times.problem) {
            refuse(*times.problem, true);
            co_return;
        }
        // Only collected here: a later file may still be refused, and then nothing of this request
        // may be queued.
        accepted.append({selection.files.constFirst(), times});
    }
    QList<Item> items;
    QJsonArray entries;
    for (const auto &[url, times] : std::as_const(accepted)) {
        // The folder is asked for file by file, so the files of one request may be saved in
        // different places.
        items.append(Store::conversionItem(url, quality, *loudness, times,
                                           m_store.conversions().saveFolder(url)));
        entries.append(
            QJsonObject{{key("id"), items.constLast().id.toString(QUuid::WithoutBraces).toUpper()},
                        {key("title"), items.constLast().title}});
    }
    m_store.queue(std::move(items));
    reply(ok({{key("entries"), entries}}));
}

InstanceCommands::Ids InstanceCommands::resolve(const QStringList &given, bool strict) const
{
    // 36 is the length of a whole UUID, 32 digits and 4 hyphens; shorter beginnings pass too, such
    // as the 8 characters that the table prints. An empty text must fail here, since every id
    // starts with it.
    static const QRegularExpression idText(QStringLiteral("^[0-9A-Fa-f-]{1,36}$"));
    Ids result;
    for (const QString &text : given) {
        if (!idText.match(text).hasMatch()) {
            result.error = tr("“%1” is no entry's ID.").arg(text);
            return result;
        }
        std::optional<QUuid> found;
        // The search goes on after a match to notice a second one. With entries 3f2a… and 3f9b…,
        // "3f" is refused as ambiguous while "3f2" finds the first.
        for (const Item &item : m_store.list().items()) {
            if (!item.id.toString(QUuid::WithoutBraces).startsWith(text, Qt::CaseInsensitive))
                continue;
            if (found) {
                result.error = tr("More than one entry has an ID that begins with %1; give "
                                  "more of it.")
                                   .arg(text);
                return result;
            }
            found = item.id;
        }
        // An id that matches nothing is an error only when strict; otherwise it is left out, so
        // that list() can be asked about entries removed since. An id given twice is in the result
        // twice. After an error ids may be half filled, so callers look at error first.
        if (found)
            result.ids.append(*found);
        else if (strict) {
            result.error = tr("No entry has the ID %1.").arg(text);
            return result;
        }
    }
    return result;
}

void InstanceCommands::list(const QJsonObject &request, const SingleInstance::Reply &reply)
{
    const auto given = texts(request.value(key("ids")));
    if (!given)
        return reply(failure(malformed()));
    QList<Item> items;
    // No "ids" field asks for the whole list, an empty one for no entries. HeadlessQueue::run()
    // sends an empty one just to learn whether anybody answers.
    if (request.contains(key("ids"))) {
        const Ids ids = resolve(*given, false);
        if (ids.error)
            return reply(failure(*ids.error));
        // The ids were found in this same list a moment ago and nothing has changed it since, so
        // each still has an entry to dereference.
        for (const QUuid &id : ids.ids)
            items.append(*m_store.list().item(id));
    } else {
        items = m_store.list().items();
    }
    // The saved list's own form, so that a reader of downloads.json reads this too.
    reply(ok({{key("items"), QJsonDocument::fromJson(ListFile::encode(items)).array()}}));
}

void InstanceCommands::act(const QString &name, const QJsonObject &request,
                           const SingleInstance::Reply &reply)
{
    ItemList &list = m_store.list();
    // Handled before the fields are checked, because it needs neither ids nor "all" and would be
    // refused below for having neither.
    if (name == QLatin1String("clearFinished")) {
        list.clearFinished();
        return reply(ok());
    }
    const auto given = texts(request.value(key("ids")));
    const auto all = flag(request, "all");
    // Exactly one of the two must be given: "all" together with ids is refused, and so is neither,
    // so that a forgotten id can't turn into the whole list.
    if (!given || !all || *all == !given->isEmpty())
        return reply(failure(malformed()));
    QList<QUuid> ids;
    // The ids are copied out first, because removing entries while walking the list itself would
    // upset the loop.
    if (*all) {
        for (const Item &item : list.items())
            ids.append(item.id);
    } else {
        const Ids found = resolve(*given, true);
        if (found.error)
            return reply(failure(*found.error));
        ids = found.ids;
    }
    for (const QUuid &id : std::as_const(ids)) {
        // Looked up afresh for each id, as an earlier round may have taken the entry away:
        // removing the same id given twice finds nothing the second time and moves on.
        const Item *item = list.item(id);
        if (!item)
            continue;
        // As the rows offer them: pause what waits or runs, resume what was paused, and try a
        // failed one again when it is named.
        if (name == QLatin1String("pause") && item->isActive())
            list.pause(id);
        else if (name == QLatin1String("resume")
                 && (item->state == Item::State::paused
                     || (!*all && item->state == Item::State::failed)))
            list.resume(id);
        else if (name == QLatin1String("remove"))
            list.remove(id);
    }
    // Also the answer when nothing had to change, as when an entry that has already ended is
    // paused.
    reply(ok());
}

/*
 * Runs one nubito command typed in a terminal and turns its outcome into an exit status. The
 * command line is parsed first; help, the version and the headless queue are dealt with at once,
 * and the other commands go to a Terminal object. Those methods check what they can on their own,
 * build a JSON request and send it over the instance's socket, where a refusal is printed and its
 * exit status kept in m_refusal. Adding and converting may start an instance when nobody listens,
 * listing falls back to the saved file, and waiting polls until the followed entries have ended.
 * Results go to standard output and errors to standard error, so scripts can read the two apart.
 */
#include "cli/Terminal.h"

#include "cli/EntryLines.h"
#include "cli/HeadlessQueue.h"
#include "cli/InstanceCommands.h"
#include "model/FileSelection.h"
#include "model/ListFile.h"
#include "platform/DataLock.h"
#include "platform/Folders.h"
#include "platform/Translations.h"
#include "platform/WebAddress.h"

#include "BuildConfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QThread>
#include <QUrl>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr qint64 startTimeout = 20000; // milliseconds for a started Nubito to listen
// While a window takes over from the headless queue, nobody answers for a moment.
constexpr qint64 reconnectTimeout = 15000;
// askPatiently sleeps by this measure too, and twice as long once it has seen the list unlocked.
constexpr unsigned long pollPause = 200; // milliseconds between two looks of wait

// A volatile sig_atomic_t is what a signal handler may write portably. It is never set back, as
// the process ends soon after wait sees it.
volatile std::sig_atomic_t interruptedBySignal = 0;

// Only sets the flag: printing or calling Qt here could deadlock if the signal lands inside malloc
// or stdio. The loop in wait does the real work.
void onInterrupt(int)
{
    interruptedBySignal = 1;
}

QString key(const char *name)
{
    return QLatin1String(name);
}

QJsonObject request(const char *name)
{
    return {{key("request"), QLatin1String(name)}};
}

QJsonArray array(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

} // namespace

// Returns none before any application object is made, because a process may hold only one and the
// caller still has to make the window's. argc is a reference since QCoreApplication keeps
// referring to it for as long as it lives.
std::optional<int> Terminal::run(int &argc, char **argv)
{
    // Decoded by hand because QCoreApplication::arguments() needs the application object, which
    // doesn't exist yet.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!CommandLine::isCommand(arguments))
        return std::nullopt;

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Nubito"));
    QCoreApplication::setOrganizationName(QStringLiteral("Nubito"));
    // QLocale reads LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as the window does.
    const Translations translations(QLocale::system().uiLanguages(), Translations::folders());

    const CommandLine::Result parsed = CommandLine::parse(arguments);
    // A line that can't be parsed reaches no instance: two sentences on standard error and status
    // 2.
    if (!parsed.command) {
        printError(parsed.error);
        printError(tr("“nubito --help” lists the commands and their options."));
        return wrongUse;
    }
    const Command &command = *parsed.command;
    // Looked at before the name, so a command that carries help text prints it and is not carried
    // out.
    if (!command.help.isEmpty()) {
        std::fputs(qUtf8Printable(command.help), stdout);
        return success;
    }
    // The version and the headless queue need no socket, so they are served without a Terminal
    // object.
    switch (command.name) {
    case Command::Name::version:
        printOut(QStringLiteral("Nubito %1").arg(QLatin1String(BuildConfig::version)));
        return success;
    case Command::Name::headless: return HeadlessQueue::run();
    default: return Terminal(command).exec();
    }
}

Terminal::Terminal(Command command)
    : m_command(std::move(command)), m_socket(InstanceClient::socketPath())
{
}

// The texts given to act are the request names InstanceCommands knows, not words for the user, so
// they must match its list exactly. run has dealt with version and headless already, so they don't
// come this far.
int Terminal::exec()
{
    switch (m_command.name) {
    case Command::Name::add: return add();
    case Command::Name::convert: return convert();
    case Command::Name::list: return list();
    case Command::Name::pause: return act("pause");
    case Command::Name::resume: return act("resume");
    case Command::Name::remove: return act("remove");
    case Command::Name::clearFinished: return act("clearFinished");
    case Command::Name::wait: return wait();
    default: return wrongUse;
    }
}

// The switch has no default, so a compiler that checks enums can point out a state added later.
// The empty text after it is for a value outside the enum.
QString Terminal::stateWord(Item::State state)
{
    switch (state) {
    case Item::State::queued: return tr("waiting");
    case Item::State::downloading: return tr("running");
    case Item::State::paused: return tr("paused");
    case Item::State::done: return tr("finished");
    case Item::State::failed: return tr("failed");
    }
    return {};
}

QString Terminal::kindWord(const Item &item)
{
    return item.isLocal() ? tr("conversion") : tr("download");
}

void Terminal::printError(const QString &sentence)
{
    std::fprintf(stderr, "nubito: %s\n", qUtf8Printable(sentence));
}

void Terminal::printOut(const QString &line)
{
    std::fprintf(stdout, "%s\n", qUtf8Printable(line));
}

// Retries only while nobody listens; an answer or a failure goes back at once. With no Nubito at
// all it asks, finds the list unlocked, sleeps 400 ms, asks again, finds it unlocked a second time
// and gives up. While the list is held it asks about every 200 ms until 15 seconds have passed.
// The clock is read after asking, so the request goes out at least once.
InstanceClient::Answer Terminal::askPatiently(const QJsonObject &request) const
{
    QElapsedTimer clock;
    clock.start();
    bool lookedAgain = false;
    for (;;) {
        InstanceClient::Answer answer = InstanceClient::ask(m_socket, request);
        if (answer.status != InstanceClient::Answer::Status::nobodyListening
            || clock.elapsed() > reconnectTimeout)
            return answer;
        // Nobody listens, but a Nubito holds the list: one that starts, or a window taking
        // over from the headless queue, which between the two holds nothing for a moment.
        if (DataLock(Folders::dataRoot()).tryLock() != DataLock::Result::held
            && std::exchange(lookedAgain, true))
            return answer;
        // std::exchange above runs only when the list was not held, and has set lookedAgain by
        // now; the first look that finds no holder is thus already followed by the longer pause.
        QThread::msleep(lookedAgain ? 2 * pollPause : pollPause);
    }
}

// With start, an instance is launched only when nobody listens, not when the talk itself failed.
// One plain request is enough afterwards, because startInstance returns true only once the new
// instance has answered.
std::optional<QJsonObject> Terminal::ask(const QJsonObject &request, bool start)
{
    InstanceClient::Answer answer = askPatiently(request);
    if (answer.status == InstanceClient::Answer::Status::nobodyListening && start
        && startInstance())
        answer = InstanceClient::ask(m_socket, request);
    switch (answer.status) {
    case InstanceClient::Answer::Status::nobodyListening:
        printError(tr("No Nubito is running. Start one with “nubito --headless”, or open "
                      "its window."));
        m_refusal = failed;
        return std::nullopt;
    case InstanceClient::Answer::Status::failed:
        printError(answer.error);
        m_refusal = failed;
        return std::nullopt;
    case InstanceClient::Answer::Status::answered: break;
    }
    // A missing or non-boolean "ok" reads as false, so a malformed answer counts as a refusal.
    if (!answer.object.value(key("ok")).toBool()) {
        const QString error = answer.object.value(key("error")).toString();
        // Cut to 4096 characters so that an overlong error can't flood the terminal.
        printError(error.isEmpty() ? tr("Nubito refused the command.") : error.left(4096));
        // "usage" separates a wrong request (status 2) from one that can't be met just now (status
        // 1). Callers return m_refusal whenever this method gives none.
        m_refusal = answer.object.value(key("usage")).toBool() ? wrongUse : failed;
        return std::nullopt;
    }
    return answer.object;
}

// Launches this same executable and returns true only when something answers on the socket, not
// merely when the process was created.
bool Terminal::startInstance()
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    QList<QByteArray> words{"nubito"};
    if (!m_command.window)
        words.append("--headless");
    // posix_spawn wants a null-terminated array of writable strings. The pointers lead into the
    // byte arrays in words, so that list must stay unchanged and alive until the call is done.
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // A session of its own, so that Ctrl+C in this terminal doesn't reach it, and nothing of
    // this terminal's to write to.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Standard input gives end of file at once and both outputs are discarded, so the child keeps
    // no hold on a pipe or terminal this command was run with.
    for (const int descriptor : {0, 1, 2})
        posix_spawn_file_actions_addopen(&files, descriptor, "/dev/null",
                                         descriptor == 0 ? O_RDONLY : O_WRONLY, 0);
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno, hence strerror(error) below.
    const int error =
        posix_spawn(&child, program.constData(), &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        printError(
            tr("Nubito could not be started: %1.").arg(QString::fromLocal8Bit(strerror(error))));
        return false;
    }

    QElapsedTimer clock;
    clock.start();
    bool ended = false;
    while (clock.elapsed() < startTimeout) {
        // Only the status counts here: even a refusal proves that an instance is listening.
        const auto answer = InstanceClient::ask(
            m_socket, {{key("request"), key("list")}, {key("ids"), QJsonArray()}});
        if (answer.status == InstanceClient::Answer::Status::answered)
            return true;
        // WNOHANG makes waitpid return 0 while the child runs. Once it has been reaped its number
        // must not be waited for again, which ended prevents. An exit with 0 keeps the loop
        // asking; another status or death by a signal stops it before the 20 seconds are up.
        int status = 0;
        // One that ended at once found another Nubito starting; that one may still come.
        if (!ended && waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                break;
        }
        QThread::msleep(100);
    }
    // Reached both when the time ran out and when the child ended badly.
    printError(m_command.window ? tr("Nubito was started but its window never answered.")
                                : tr("Nubito could not be started without a window."));
    return false;
}

// The array is written back to bytes because ListFile::decode reads bytes. An answer without
// "items" becomes an empty array here, not a missing document.
std::optional<QList<Item>> Terminal::items(const QJsonObject &answer)
{
    const QByteArray json =
        QJsonDocument(answer.value(key("items")).toArray()).toJson(QJsonDocument::Compact);
    auto items = ListFile::decode(json);
    if (!items)
        printError(tr("Nubito answered with a list that can't be read."));
    return items;
}

// One entry per line, its ID and title parted by a tab, so a script can cut out the ID. An answer
// without entries prints nothing and is still a success.
int Terminal::printEntries(const QJsonObject &answer)
{
    for (const QJsonValue &entry : answer.value(key("entries")).toArray()) {
        const QJsonObject object = entry.toObject();
        printOut(object.value(key("id")).toString() + QLatin1Char('\t')
                 + object.value(key("title")).toString());
    }
    return success;
}

// Everything is checked before anything is sent, so one bad link among several means that none is
// queued and no instance is started.
int Terminal::add()
{
    for (const QString &link : std::as_const(m_command.operands)) {
        // Trimmed for the check only; the links are sent as they were given.
        if (!WebAddress::isValid(link.trimmed())) {
            printError(tr("“%1” is no web address.").arg(link));
            return wrongUse;
        }
    }
    // One end of the stretch is enough: the absent one is passed on as an empty text.
    if (m_command.from || m_command.to) {
        if (m_command.operands.size() != 1 || m_command.playlist) {
            printError(tr("Only one video at a time can be trimmed, not a playlist."));
            return wrongUse;
        }
        // The times as the window's fields read them; the video's length is yt-dlp's to know.
        const Trim stretch = Trim::read(m_command.from.value_or(QString()),
                                        m_command.to.value_or(QString()), std::nullopt);
        if (stretch.problem) {
            printError(*stretch.problem);
            return wrongUse;
        }
    }
    // Format and times are left out when not given, which the receiver can tell from a given
    // value; subtitles and playlist are sent either way.
    QJsonObject message = request("add");
    message.insert(key("links"), array(m_command.operands));
    if (m_command.format)
        message.insert(key("format"), CommandLine::formatName(*m_command.format));
    message.insert(key("subtitles"), m_command.subtitles);
    message.insert(key("playlist"), m_command.playlist);
    if (m_command.from)
        message.insert(key("from"), *m_command.from);
    if (m_command.to)
        message.insert(key("to"), *m_command.to);
    const auto answer = ask(message, true);
    return answer ? printEntries(*answer) : m_refusal;
}

int Terminal::convert()
{
    QStringList files;
    for (const QString &operand : std::as_const(m_command.operands)) {
        const QUrl url(operand);
        const QString path = url.isLocalFile() ? url.toLocalFile() : operand;
        const QFileInfo file(QDir::current(), path);
        if (!file.isFile()) {
            printError(tr("“%1” is no file.").arg(operand));
            return failed;
        }
        files.append(file.absoluteFilePath());
    }
    const bool trimming = m_command.from || m_command.to;
    if (trimming) {
        // A command without a format passes this check; only a format that is given and isn't
        // audio is refused.
        if (files.size() != 1 || (m_command.format && !Qualities::isAudio(*m_command.format))) {
            printError(tr("Only the sound of one file at a time can be trimmed."));
            return wrongUse;
        }
        // The times as the window's trim fields read them; the file's length is checked by the
        // Nubito that runs, once it has looked at the file.
        FileSelection selection;
        // constFirst needs a non-empty list, which the size check above guarantees.
        selection.files = {QUrl::fromLocalFile(files.constFirst())};
        selection.trimming = true;
        selection.trimStart = m_command.from.value_or(QString());
        selection.trimEnd = m_command.to.value_or(QString());
        if (const auto problem = selection.trim().problem) {
            printError(*problem);
            return wrongUse;
        }
    }
    QJsonObject message = request("convert");
    message.insert(key("files"), array(files));
    if (m_command.format)
        message.insert(key("format"), CommandLine::formatName(*m_command.format));
    if (m_command.from)
        message.insert(key("from"), *m_command.from);
    if (m_command.to)
        message.insert(key("to"), *m_command.to);
    message.insert(key("loudness"), m_command.loudness);
    const auto answer = ask(message, true);
    return answer ? printEntries(*answer) : m_refusal;
}

// The first request only finds out whether anybody listens, without printing. If somebody does,
// the list is asked for again through ask, which reports refusals and failures.
int Terminal::list()
{
    std::optional<QList<Item>> entries;
    const InstanceClient::Answer answer = askPatiently(request("list"));
    if (answer.status == InstanceClient::Answer::Status::nobodyListening) {
        // Nothing runs: the saved list, read and left as it is.
        const QString path = Folders::dataRoot() + QStringLiteral("/downloads.json");
        const ListFile::Read saved = ListFile::read(path);
        // No saved file means an empty list and success; a file that is there but can't be read is
        // an error.
        entries = saved.found ? saved.entries : QList<Item>();
        if (!entries) {
            printError(tr("The list in %1 can't be read.").arg(path));
            return failed;
        }
    } else {
        const auto object = ask(request("list"));
        if (!object)
            return m_refusal;
        entries = items(*object);
        if (!entries)
            return failed;
    }
    if (m_command.json) {
        std::fputs(ListFile::encode(*entries).constData(), stdout);
        std::fputc('\n', stdout);
        return success;
    }
    EntryLines::printTable(*entries);
    return success;
}

// Never starts an instance. "clearFinished" takes no operands; the others carry both "ids" and
// "all", and the receiver judges the combination.
int Terminal::act(const char *name)
{
    QJsonObject message = request(name);
    if (m_command.name != Command::Name::clearFinished) {
        message.insert(key("ids"), array(m_command.operands));
        message.insert(key("all"), m_command.all);
    }
    return ask(message) ? success : m_refusal;
}

// Finds the entries to follow with a first request, then polls the list until they have ended,
// Ctrl+C is pressed or the instance has stayed silent too long.
int Terminal::wait()
{
    // Replaces the default action, which would kill the process on the spot, so that the loop can
    // finish its output and return 130, the shell's usual 128 plus signal 2.
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);

    // The entries to follow: those named, else those waiting or running now.
    QJsonObject first = request("list");
    if (!m_command.operands.isEmpty())
        first.insert(key("ids"), array(m_command.operands));
    const auto answer = ask(first);
    if (!answer)
        return m_refusal;
    const auto found = items(*answer);
    if (!found)
        return failed;
    QStringList ids;
    // The list may leave out IDs it doesn't know, so each given one is looked for in the answer. A
    // first part is enough and case doesn't matter.
    for (const QString &given : std::as_const(m_command.operands)) {
        const auto named = std::find_if(found->cbegin(), found->cend(), [&](const Item &item) {
            return item.id.toString(QUuid::WithoutBraces).startsWith(given, Qt::CaseInsensitive);
        });
        if (named == found->cend()) {
            printError(tr("No entry has the ID %1.").arg(given));
            return failed;
        }
    }
    // Named entries are followed whatever their state; without names only the active ones are.
    for (const Item &item : *found) {
        if (!m_command.operands.isEmpty() || item.isActive())
            ids.append(item.id.toString(QUuid::WithoutBraces).toUpper());
    }
    // The IDs were put in one case above, so an entry named twice, by a short and a long form, is
    // followed once.
    ids.removeDuplicates();
    if (ids.isEmpty())
        return success;

    EntryLines lines(ids, isatty(fileno(stdout)) != 0);
    QElapsedTimer unanswered;
    QJsonObject poll = request("list");
    // A queue of thousands is followed through the whole list.
    if (ids.size() <= InstanceCommands::maxOperands)
        poll.insert(key("ids"), array(ids));
    // Asks directly, not through ask, which would print an error at the first gap while a window
    // takes over from the headless queue.
    for (;;) {
        if (interruptedBySignal) {
            lines.interrupt();
            return interrupted;
        }
        const InstanceClient::Answer reply = InstanceClient::ask(m_socket, poll);
        if (reply.status == InstanceClient::Answer::Status::answered
            && reply.object.value(key("ok")).toBool()) {
            // Starts the silence afresh: the 15 seconds run from the first poll that failed since
            // the last good answer. A refusal counts as silence too.
            unanswered.invalidate();
            const auto now = items(reply.object);
            if (!now)
                return failed;
            // None means that something still runs; a value ends the wait and decides the exit
            // status.
            if (const auto ended = lines.show(*now))
                return *ended ? success : failed;
        } else if (!unanswered.isValid()) {
            unanswered.start();
        } else if (unanswered.elapsed() > reconnectTimeout) {
            lines.interrupt();
            printError(reply.status == InstanceClient::Answer::Status::failed
                           ? reply.error
                           : tr("Nubito has ended, so these entries won't."));
            return failed;
        }
        QThread::msleep(pollPause);
    }
}

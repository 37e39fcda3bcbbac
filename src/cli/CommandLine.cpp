/*
 * Turns the words of a launch into a Command, or into a sentence saying what is wrong with them.
 * The first word alone decides whether there is a command; help, version and headless are settled
 * directly, and the rest goes to a Qt parser set up for that one command. The order there is
 * fixed: options are registered, the words parsed, a request for help answered, then values and
 * operands checked. Format names come from one function, so that what help lists, what is accepted
 * and what an error suggests agree. Nothing is printed or started here.
 */
#include "cli/CommandLine.h"

#include "convert/ClipTime.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace {

struct CommandWord {
    const char *word;
    Command::Name name;
};
// Both isCommand and parse find the command words here. A new command needs a row here, a case in
// parse for its options, another in the checks at the end of parse if its operands have rules, and
// its own line in help().
constexpr std::array commandWords{
    CommandWord{"add", Command::Name::add},
    CommandWord{"convert", Command::Name::convert},
    CommandWord{"list", Command::Name::list},
    CommandWord{"pause", Command::Name::pause},
    CommandWord{"resume", Command::Name::resume},
    CommandWord{"remove", Command::Name::remove},
    CommandWord{"clear-finished", Command::Name::clearFinished},
    CommandWord{"wait", Command::Name::wait},
};

// The comparison is exact, case included: “Add” gives nullopt, and so does “help”, which is
// reached only as an option.
std::optional<Command::Name> commandNamed(const QString &word)
{
    for (const auto &[text, name] : commandWords) {
        if (word == QLatin1String(text))
            return name;
    }
    return std::nullopt;
}

// The links' presets as the window lists them, and original; the files' presets.
constexpr std::array linkFormats{Quality::best, Quality::p2160,   Quality::p1440, Quality::p1080,
                                 Quality::p720, Quality::p480,    Quality::p360,  Quality::mp3,
                                 Quality::m4a,  Quality::original};

QString optionName(const char *name)
{
    return QLatin1String(name);
}

// One command's options, each with the field of Command it sets. A new option is one more
// row here and one more field there.
struct Flag {
    const char *name;
    // A pointer to a member, not to a value: the row names the field, and parse applies it to its
    // own Command with command.*field.
    bool Command::*field;
};
struct Value {
    const char *name;
    const char *valueName;
};

QString formatList(const QStringList &names)
{
    return names.join(QStringLiteral(", "));
}

} // namespace

// Expects the program's name in front, as argv has it, so a command needs at least two entries.
// Later words don't count: “nubito add x” is a command, “nubito x add” is not.
bool CommandLine::isCommand(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return false;
    const QString &first = arguments.at(1);
    return commandNamed(first) || first == QLatin1String("--headless")
           || first == QLatin1String("--help") || first == QLatin1String("-h")
           || first == QLatin1String("--version");
}

// The name of a format on the command line. linkFormat and fileFormat search by it, so two formats
// of one list must not share a name: the later one could never be chosen.
QString CommandLine::formatName(Quality quality)
{
    switch (quality) {
    // The two smaller formats are named before the height is asked for, so that they can't come
    // out as a plain height and be mistaken for the full format.
    case Quality::small1080: return QStringLiteral("smaller1080");
    case Quality::small720: return QStringLiteral("smaller720");
    default: break;
    }
    // A height of 1080 becomes “1080p”; a format without a height falls through to its raw value.
    if (const auto height = Qualities::height(quality))
        return QString::number(*height) + QLatin1Char('p');
    return Qualities::rawValue(quality);
}

QStringList CommandLine::linkFormatNames()
{
    QStringList names;
    for (const Quality quality : linkFormats)
        names.append(formatName(quality));
    return names;
}

QStringList CommandLine::fileFormatNames()
{
    QStringList names;
    for (const Quality quality : Qualities::forFiles())
        names.append(formatName(quality));
    return names;
}

// Searches the link formats only, so “smaller1080”, a name formatName can make, still gives
// nullopt here. Case counts, as it does for the command words.
std::optional<Quality> CommandLine::linkFormat(const QString &name)
{
    for (const Quality quality : linkFormats) {
        if (formatName(quality) == name)
            return quality;
    }
    return std::nullopt;
}

std::optional<Quality> CommandLine::fileFormat(const QString &name)
{
    for (const Quality quality : Qualities::forFiles()) {
        if (formatName(quality) == name)
            return quality;
    }
    return std::nullopt;
}

// One translatable text, written by hand rather than built from commandWords, so a changed command
// or option must be changed here too.
QString CommandLine::help()
{
    return tr("Usage: nubito [LINK|FILE…]\n"
              "       nubito COMMAND [OPTION…] [ARGUMENT…]\n"
              "\n"
              "Without a command, Nubito opens its window, or hands the links and files to the\n"
              "Nubito that runs.\n"
              "\n"
              "Commands:\n"
              "  add LINK…            Queue downloads of web links.\n"
              "  convert FILE…        Queue conversions of video and audio files.\n"
              "  list                 Show the downloads and conversions.\n"
              "  pause ID…|--all      Pause entries.\n"
              "  resume ID…|--all     Resume entries.\n"
              "  remove ID…|--all     Take entries out of the list; finished files stay.\n"
              "  clear-finished       Take the finished entries out of the list.\n"
              "  wait [ID…]           Follow entries until they end.\n"
              "\n"
              "Options:\n"
              "  --headless           Run the queue without a window.\n"
              "  -h, --help           Show this help, or a command's with the command.\n"
              "  --version            Show Nubito's version.\n"
              "\n"
              "The commands talk to the Nubito that runs, with its window or without one. With\n"
              "none running, add and convert start one without a window, and list reads the\n"
              "saved list. An ID may be given by its first few characters.\n"
              "\n"
              "Exit status: 0 when all went well, 1 when something failed, 2 when a command\n"
              "was used wrongly, 130 when wait was interrupted.\n");
}

// Success gives a command and an empty text; a failure gives nullopt and the sentence to show.
// Words that are no command give an untouched Command without an error, so only isCommand tells
// that case apart.
CommandLine::Result CommandLine::parse(const QStringList &arguments)
{
    Command command;
    if (!isCommand(arguments))
        return {command, {}};
    const QString first = arguments.at(1);
    // Words after --help are ignored, while --version and --headless refuse them through
    // nothingAfter.
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        command.name = Command::Name::help;
        command.help = help();
        return {command, {}};
    }
    const auto nothingAfter = [&](Command::Name name) -> Result {
        if (arguments.size() > 2)
            return {
                std::nullopt,
                tr("%1 takes nothing after it, but was given “%2”.").arg(first, arguments.at(2))};
        command.name = name;
        return {command, {}};
    };
    if (first == QLatin1String("--version"))
        return nothingAfter(Command::Name::version);
    if (first == QLatin1String("--headless"))
        return nothingAfter(Command::Name::headless);

    // Can't be empty here: isCommand let through only command words and the options that have
    // returned above.
    command.name = *commandNamed(first);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString());
    // Reads “-json” as “--json”; by default Qt would take it for the single letters j, s, o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        tr("Show this command's options."));
    parser.addOption(helpOption);

    // What the helpers below register, kept so that the loops after parsing can go through just
    // this command's options. An option of another command is unknown to the parser and fails as
    // such.
    QList<Flag> flags;
    QList<QCommandLineOption> values;
    const auto flag = [&](const char *name, bool Command::*field, const QString &description) {
        parser.addOption(QCommandLineOption(optionName(name), description));
        flags.append({name, field});
    };
    const auto value = [&](const char *name, const char *valueName, const QString &description) {
        // The value name is what makes Qt expect a value after the option; without one it would be
        // a plain switch.
        QCommandLineOption option(optionName(name), description, QLatin1String(valueName));
        parser.addOption(option);
        values.append(option);
    };
    const auto windowFlag = [&] {
        flag("window", &Command::window,
             tr("When no Nubito runs, start it with its window rather than without one."));
    };

    QString operands, operandsText;
    switch (command.name) {
    case Command::Name::add:
        parser.setApplicationDescription(tr("Queues a download of each web link."));
        operands = tr("LINK…");
        operandsText = tr("The web addresses of the videos or sounds.");
        value("format", "FORMAT",
              tr("What to save: %1. Without it, the format chosen in the window.")
                  .arg(formatList(linkFormatNames())));
        flag("subtitles", &Command::subtitles, tr("Save the subtitles too (not for sound)."));
        flag("playlist", &Command::playlist, tr("Save the whole playlist behind each link."));
        value("from", "TIME", tr("Save the video from this time on, such as 1:30 (one link)."));
        value("to", "TIME", tr("Save the video up to this time, such as 2:45 (one link)."));
        windowFlag();
        break;
    case Command::Name::convert:
        parser.setApplicationDescription(tr("Queues a conversion of each video or audio file."));
        operands = tr("FILE…");
        operandsText = tr("The video and audio files.");
        value("format", "FORMAT",
              tr("What to make: %1. Without it, the format chosen in the window.")
                  .arg(formatList(fileFormatNames())));
        value("from", "TIME", tr("Keep the sound from this time on, such as 1:30."));
        value("to", "TIME", tr("Keep the sound up to this time, such as 2:45."));
        flag("loudness", &Command::loudness, tr("Even out the loudness."));
        windowFlag();
        break;
    case Command::Name::list:
        parser.setApplicationDescription(tr("Shows the downloads and conversions, newest first."));
        flag("json", &Command::json,
             tr("Print the entries as one JSON array, in the form of the saved list."));
        break;
    case Command::Name::pause:
    case Command::Name::resume:
    case Command::Name::remove:
        parser.setApplicationDescription(
            command.name == Command::Name::pause    ? tr("Pauses entries.")
            : command.name == Command::Name::resume ? tr("Resumes entries.")
                                                    : tr("Takes entries out of the list; "
                                                         "finished files stay on disk."));
        operands = tr("ID…");
        operandsText = tr("The entries' IDs, as nubito list shows them, or their beginnings.");
        flag("all", &Command::all, tr("Every entry of the list."));
        break;
    case Command::Name::clearFinished:
        parser.setApplicationDescription(tr("Takes the finished entries out of the list."));
        break;
    case Command::Name::wait:
        parser.setApplicationDescription(
            tr("Follows entries (without IDs, those waiting or running) until they end. Exits "
               "with 0 when every one finished, 1 when one failed, was paused or removed."));
        operands = tr("[ID…]");
        operandsText = tr("The entries' IDs, as nubito list shows them, or their beginnings.");
        break;
    default: break;
    }
    // This only shapes the help text. Qt does not enforce operands, so their number is checked at
    // the end.
    if (!operands.isEmpty())
        parser.addPositionalArgument(operands, operandsText);

    QStringList words = arguments.mid(1);
    // Qt skips the first word as the program's name, so the command word takes that place and does
    // not turn up among the operands. “nubito add --playlist X” is parsed as “nubito add”,
    // “--playlist”, “X”.
    words.first() = QStringLiteral("nubito ") + first;
    // parse() reports a mistake through errorText(), where process() would print it and end the
    // program.
    if (!parser.parse(words))
        return {std::nullopt, parser.errorText()};
    // Comes after parsing but before the checks below: “nubito add --help” works without a link,
    // while an unknown option beside --help is still an error.
    if (parser.isSet(helpOption)) {
        // Qt names the program by the path it was started with; the command's words read better.
        command.help = parser.helpText();
        const qsizetype program = command.help.indexOf(arguments.constFirst());
        // Replaces the name only in the first line, where the usage stands; a match further down
        // would be part of a description.
        if (program >= 0 && program < command.help.indexOf(QLatin1Char('\n')))
            command.help.replace(program, arguments.constFirst().size(),
                                 QStringLiteral("nubito ") + first);
        return {command, {}};
    }
    for (const auto &[name, field] : std::as_const(flags))
        command.*field = parser.isSet(optionName(name));
    for (const QCommandLineOption &option : std::as_const(values)) {
        if (!parser.isSet(option))
            continue;
        // Qt collects every value of a repeated option. “--format mp3 --format m4a” gives two and
        // is refused, rather than one of them winning silently.
        const QStringList given = parser.values(option);
        if (given.size() > 1)
            return {std::nullopt,
                    tr("--%1 may be given only once.").arg(option.names().constFirst())};
        const QString &text = given.constFirst();
        const QString name = option.names().constFirst();
        if (name == QLatin1String("format")) {
            // add and convert share the option's name but not its list, so the command decides
            // which names are valid and which are suggested.
            const bool links = command.name == Command::Name::add;
            command.format = links ? linkFormat(text) : fileFormat(text);
            if (!command.format)
                return {std::nullopt,
                        (links ? tr("“%1” is no format for links. Choose one of: %2.")
                               : tr("“%1” is no format for files. Choose one of: %2."))
                            .arg(text, formatList(links ? linkFormatNames() : fileFormatNames()))};
        } else if (name == QLatin1String("from")) {
            // The times pass on as typed; their form is not judged here.
            command.from = text;
        } else if (name == QLatin1String("to")) {
            command.to = text;
        }
    }
    // Options may stand before, between or after the operands, which keep their order. After “--”,
    // words starting with a dash count as operands too.
    command.operands = parser.positionalArguments();

    switch (command.name) {
    case Command::Name::add:
    case Command::Name::convert:
        if (command.operands.isEmpty())
            return {std::nullopt, command.name == Command::Name::add
                                      ? tr("add needs at least one link.")
                                      : tr("convert needs at least one file.")};
        break;
    case Command::Name::pause:
    case Command::Name::resume:
    case Command::Name::remove:
        // Refuses when both sides are equal: --all with IDs is true == true, neither of them is
        // false == false. Just one of the two passes, so a bare “nubito remove” never means the
        // whole list.
        if (command.all == !command.operands.isEmpty())
            return {std::nullopt,
                    tr("%1 needs the IDs of entries, or --all, but not both.").arg(first)};
        break;
    case Command::Name::list:
    case Command::Name::clearFinished:
        if (!command.operands.isEmpty())
            return {std::nullopt, tr("%1 takes no arguments, but was given “%2”.")
                                      .arg(first, command.operands.constFirst())};
        break;
    // wait ends up here, as it may have IDs or none.
    default: break;
    }
    return {command, {}};
}

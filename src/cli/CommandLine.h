#pragma once

#include "shared/Quality.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a person asked for on the command line, read the GNU way: the command's word first,
// then its options and operands in any order, "--" ending the options.
struct Command {
    enum class Name {
        window, // no command: the window opens, or the links and files go to the running one
        headless,
        help,
        version,
        add,
        convert,
        list,
        pause,
        resume,
        remove,
        clearFinished,
        wait,
    };
    Name name = Name::window;
    QStringList operands; // links, files or entry ids
    // Options; each command takes only its own.
    std::optional<Quality> format;
    std::optional<QString> from, to; // clip times as typed
    bool subtitles = false;
    bool playlist = false;
    bool loudness = false;
    bool all = false;
    bool json = false;
    bool window = false; // start the window rather than a headless queue when none runs
    QString help;        // a command's own help, when it was asked for with --help
};

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    // Whether the arguments (the program's name first) are meant for a command rather than
    // for the window: their first is a command's word, --headless, --help or --version.
    static bool isCommand(const QStringList &arguments);

    struct Result {
        std::optional<Command> command;
        QString error; // a sentence saying how the command was used wrongly
    };
    static Result parse(const QStringList &arguments);

    // The whole program's help.
    static QString help();

    // The formats by the names the commands take ("720p", "mp3", "smaller720").
    static std::optional<Quality> linkFormat(const QString &name);
    static std::optional<Quality> fileFormat(const QString &name);
    static QString formatName(Quality quality);
    static QStringList linkFormatNames();
    static QStringList fileFormatNames();
};

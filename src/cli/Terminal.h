#pragma once

#include "cli/CommandLine.h"
#include "cli/InstanceClient.h"
#include "model/Item.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// Nubito's commands as a person or a script gives them in a terminal: read the command line,
// talk to the running Nubito (starting a headless one for add and convert when none runs),
// print results on standard output and errors as sentences on standard error.
class Terminal {
    Q_DECLARE_TR_FUNCTIONS(Terminal)
public:
    // Exit statuses.
    static constexpr int success = 0;
    static constexpr int failed = 1;
    static constexpr int wrongUse = 2;
    static constexpr int interrupted = 130;

    // The whole program for a command (see CommandLine::isCommand), before any application
    // object exists; none when the arguments are for the window.
    static std::optional<int> run(int &argc, char **argv);

    // The words the list and wait print for a state and a kind of entry.
    static QString stateWord(Item::State state);
    static QString kindWord(const Item &item);

private:
    explicit Terminal(Command command);
    int exec();

    int add();
    int convert();
    int list();
    int act(const char *request);
    int wait();

    // Asks the running Nubito; with start, starts one when none runs (headless unless the
    // command says --window). Prints what went wrong and gives none then.
    std::optional<QJsonObject> ask(const QJsonObject &request, bool start = false);
    // One request, tried again for a while when nobody listens yet but a Nubito holds the list.
    InstanceClient::Answer askPatiently(const QJsonObject &request) const;
    bool startInstance();
    // The entries of a list answer; none (and a printed error) when it can't be read.
    static std::optional<QList<Item>> items(const QJsonObject &answer);
    int printEntries(const QJsonObject &answer);

    static void printError(const QString &sentence);
    static void printOut(const QString &line);

    Command m_command;
    QString m_socket;
    int m_refusal = failed; // the status of the last refused request
};

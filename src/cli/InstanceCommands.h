#pragma once

#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <QCoroTask>

#include <optional>

class Store;

// The running instance's side of nubito's commands (add, convert, list, pause, resume,
// remove, clear-finished): it reads each request, checks everything in it, acts on the store
// as the window's own controls do and answers. The window and the headless queue both
// answer through it. Lives on the main thread.
//
// Requests are JSON objects whose "request" names one of: "add" (links, format, subtitles,
// playlist), "convert" (files, format, from, to, loudness), "list" (ids), "pause", "resume",
// "remove" (ids, all), "clearFinished", "takeOver". Answers carry "ok"; a refused request
// carries "error", a sentence, and "usage" when the request was wrong rather than the moment.
class InstanceCommands : public QObject {
    Q_OBJECT
public:
    enum class Mode { window, headless };
    InstanceCommands(Store &store, Mode mode, QObject *parent = nullptr);

    void handle(const QJsonObject &request, SingleInstance::Reply reply);

    // Bounds of one request.
    static constexpr qsizetype maxOperands = 4096; // within the request's own bound
    static constexpr qsizetype maxOperandSize = 16 * 1024;

    static QJsonObject failure(const QString &sentence, bool usage = false);

Q_SIGNALS:
    // A window launch asks the headless queue to give way: it is to answer with the entries
    // the window is to resume ("resume"), then pause what runs, save and end.
    void takeOverRequested(SingleInstance::Reply reply);

private:
    void add(const QJsonObject &request, const SingleInstance::Reply &reply);
    QCoro::Task<> convert(QJsonObject request, SingleInstance::Reply reply);
    void list(const QJsonObject &request, const SingleInstance::Reply &reply);
    void act(const QString &name, const QJsonObject &request, const SingleInstance::Reply &reply);

    struct Ids {
        QList<QUuid> ids;
        std::optional<QString> error;
    };
    // Entries named by their ids, whole or by their first characters, in the order given.
    // Unknown ones are left out, or refused when strict.
    Ids resolve(const QStringList &given, bool strict) const;

    Store &m_store;
    Mode m_mode;
};

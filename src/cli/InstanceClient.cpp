/*
 * Sends one request over the running instance's local socket and blocks until its answer, which a
 * newline ends, has come or the wait is given up. ask() connects, writes, gathers bytes and sorts
 * the outcome into answered, nobody listening, or failed with a sentence to print. takeOver() is
 * ask() with a fixed request and a short limit, its answer read as a list of ids.
 */
#include "cli/InstanceClient.h"

#include "platform/Folders.h"
#include "platform/InstanceMessage.h"
#include "platform/InstanceRequest.h"
#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QLocalSocket>

QString InstanceClient::socketPath()
{
    const QString dataFolder = Folders::dataRoot();
    // This temporary object is never started; it just derives the path from the same two folders
    // that HeadlessQueue::run() gives its own instance.
    return SingleInstance(SingleInstance::place(dataFolder).folder, dataFolder).socketPath();
}

InstanceClient::Answer InstanceClient::ask(const QString &socketPath, const QJsonObject &request,
                                           std::chrono::milliseconds timeLimit)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(2000)) {
        const auto error = socket.error();
        // A missing socket, or one with no process behind it, means that nobody listens; other
        // errors, a timeout among them, are reported as a failure.
        if (error == QLocalSocket::ServerNotFoundError
            || error == QLocalSocket::ConnectionRefusedError)
            return {Answer::Status::nobodyListening, {}, {}};
        return {Answer::Status::failed,
                {},
                tr("Nubito is running but can't be reached: %1.").arg(socket.errorString())};
    }
    const QByteArray message = InstanceRequest::encode(request);
    if (message.isEmpty())
        return {Answer::Status::failed, {}, tr("Too much was given at once.")};
    socket.write(message);
    // The limit starts here, so the up to two seconds spent connecting come on top of it.
    const QDeadlineTimer deadline(timeLimit);
    QByteArray answer;
    // Reading may go one byte past maxAnswerSize: that byte ends the loop for an answer that is
    // too long. Bytes already buffered are taken before waiting, as waitForReadyRead() reports new
    // ones only.
    while (!answer.contains('\n') && answer.size() <= InstanceRequest::maxAnswerSize) {
        if (socket.bytesAvailable() == 0
            && !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
        answer += socket.read(InstanceRequest::maxAnswerSize + 1 - answer.size());
    }
    const auto reading = InstanceRequest::decodeAnswer(answer);
    if (reading.status == InstanceRequest::Reading::Status::complete)
        return {Answer::Status::answered, reading.object, {}};
    // Turned away unread: too many launches and commands at once.
    if (answer == QByteArrayView(InstanceMessage::busy))
        return {Answer::Status::failed, {}, tr("Nubito is running but was too busy to answer.")};
    // A connection closed without a byte is told apart from silence until the deadline or an
    // answer that can't be read.
    if (answer.isEmpty() && socket.state() == QLocalSocket::UnconnectedState)
        return {Answer::Status::failed,
                {},
                tr("Nubito is running but ended the connection without an answer.")};
    return {Answer::Status::failed, {}, tr("Nubito is running but didn't answer.")};
}

std::optional<QList<QUuid>> InstanceClient::takeOver(const QString &socketPath)
{
    const Answer answer = ask(socketPath, {{QStringLiteral("request"), QStringLiteral("takeOver")}},
                              std::chrono::seconds(3));
    // An instance with a window answers too, but with "ok" false. None therefore means that nobody
    // gave way, while an empty list means that one did and had nothing to resume.
    if (answer.status != Answer::Status::answered
        || !answer.object.value(QStringLiteral("ok")).toBool())
        return std::nullopt;
    QList<QUuid> ids;
    for (const QJsonValue &id : answer.object.value(QStringLiteral("resume")).toArray()) {
        const QUuid uuid(id.toString());
        // A text that is no UUID gives a null one, which is left out.
        if (!uuid.isNull())
            ids.append(uuid);
    }
    return ids;
}

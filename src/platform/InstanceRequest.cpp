/*
 * Frames one JSON object as one line of bytes and reads it back, for requests and answers alike.
 * Both share line() and readLine(); a request also has the fixed header, which decode() checks
 * through begins() and then skips. The decoders keep no state and need everything received so far.
 */
#include "platform/InstanceRequest.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace InstanceRequest {

namespace {

Reading readLine(QByteArrayView data, qsizetype limit)
{
    const qsizetype end = data.indexOf('\n');
    // Exactly limit bytes without a line end may still be completed; one more is invalid.
    if (end < 0)
        return {data.size() > limit ? Reading::Status::invalid : Reading::Status::incomplete, {}};
    if (end + 1 != data.size() || end > limit)
        return {Reading::Status::invalid, {}};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data.first(end).toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {Reading::Status::invalid, {}};
    return {Reading::Status::complete, document.object()};
}

QByteArray line(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

bool begins(QByteArrayView data)
{
    const QByteArrayView start(header);
    const qsizetype length = std::min(data.size(), start.size());
    // A short piece is compared as far as it goes: "NUBITO R" matches, "NUBITO 3" does not, and
    // empty data gives false.
    return length > 0 && data.first(length) == start.first(length);
}

QByteArray encode(const QJsonObject &request)
{
    QByteArray message = QByteArray(header) + line(request);
    return message.size() - QByteArrayView(header).size() > maxRequestSize ? QByteArray() : message;
}

QByteArray encodeAnswer(const QJsonObject &answer)
{
    return line(answer);
}

Reading decode(QByteArrayView data)
{
    const QByteArrayView start(header);
    if (!begins(data))
        return {Reading::Status::invalid, {}};
    if (data.size() < start.size())
        return {};
    return readLine(data.sliced(start.size()), maxRequestSize);
}

Reading decodeAnswer(QByteArrayView data)
{
    return readLine(data, maxAnswerSize);
}

} // namespace InstanceRequest

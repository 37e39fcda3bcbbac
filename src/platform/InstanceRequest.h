#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>

// What nubito's commands (add, list, pause, …) ask the running instance, and its answers.
//
// On the wire: the line "NUBITO REQUEST 1\n", then the request as one compact JSON object on
// one line. The answer is one compact JSON object on one line, after which the instance
// closes the connection. Both are bounded, so that a peer can neither make the reader hold
// much nor keep it guessing; what the objects hold is checked by whoever reads them.
namespace InstanceRequest {

inline constexpr char header[] = "NUBITO REQUEST 1\n";
inline constexpr qsizetype maxRequestSize = 256 * 1024;
// A list of many thousand entries still fits.
inline constexpr qsizetype maxAnswerSize = 64 * 1024 * 1024;

// Whether data begins a request rather than a hand-over of links: true as soon as what has
// arrived can only be the start of the header.
bool begins(QByteArrayView data);

// Empty when the request would exceed the limit.
QByteArray encode(const QJsonObject &request);
QByteArray encodeAnswer(const QJsonObject &answer);

struct Reading {
    enum class Status { incomplete, complete, invalid };
    Status status = Status::incomplete;
    QJsonObject object; // when complete
};
// Complete once the line is in, invalid as soon as anything breaks the format or the limit
// (including bytes after the line).
Reading decode(QByteArrayView data);
Reading decodeAnswer(QByteArrayView data);

} // namespace InstanceRequest

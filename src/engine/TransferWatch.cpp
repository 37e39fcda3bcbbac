/*
 * Bounds one network download in two ways: by a total time that depends on its size, and by a
 * least number of bytes per window. The constructor starts both timers, the deadline from the size
 * limit because no length is known yet; when the reply's headers announce one, the deadline is set
 * again for that size. Progress signals only record the highest byte count, and the repeating
 * window timer compares it with the count at the previous tick. Time-outs and stop() all end in
 * cut(), which keeps the first reason and aborts the reply.
 */
#include "engine/TransferWatch.h"

#include "platform/Preferences.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A preference that holds a positive number, else none.
std::optional<double> positive(const Preferences &preferences, const char *key)
{
    const auto value = preferences.number(key);
    if (!value || *value <= 0)
        return std::nullopt;
    return value;
}

std::chrono::milliseconds fromSeconds(double seconds)
{
    // Rounded up so that a tiny positive preference, such as 0.0004 s, gives 1 ms and not a timer
    // interval of 0.
    return std::chrono::milliseconds(static_cast<qint64>(std::ceil(seconds * 1000)));
}

} // namespace

TransferLimits TransferLimits::from(const Preferences &preferences)
{
    TransferLimits limits;
    using Key = Preferences::Key;
    if (const auto seconds = positive(preferences, Key::transferBaseSeconds))
        limits.base = fromSeconds(*seconds);
    if (const auto rate = positive(preferences, Key::transferMinimumRate))
        limits.minimumRate = std::max<qint64>(1, static_cast<qint64>(*rate));
    if (const auto seconds = positive(preferences, Key::transferWindowSeconds))
        limits.window = fromSeconds(*seconds);
    if (const auto bytes = positive(preferences, Key::transferFloorBytes))
        limits.floor = static_cast<qint64>(*bytes);
    return limits;
}

std::chrono::milliseconds TransferLimits::totalFor(qint64 size) const
{
    // Worked in double, so that size times 1000 can't overflow. With the defaults, 10 MiB gives a
    // share of 640 s plus the base of 60 s, 700 s in all; a size of 0 or less gets the base alone.
    const double share = static_cast<double>(std::max<qint64>(0, size)) * 1000.0
                         / static_cast<double>(std::max<qint64>(1, minimumRate));
    const double total = static_cast<double>(base.count()) + share;
    // A QTimer counts in int milliseconds; nearly 25 days is as good as forever here.
    const double longest = std::numeric_limits<int>::max();
    return std::chrono::milliseconds(static_cast<qint64>(std::min(total, longest)));
}

TransferWatch::TransferWatch(QNetworkReply *reply, TransferLimits limits, qint64 sizeLimit,
                             QObject *parent)
    : QObject(parent), m_reply(reply), m_limits(limits), m_sizeLimit(sizeLimit)
{
    m_clock.start();
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { cut(Reason::tooLong); });
    m_deadline.start(m_limits.totalFor(sizeLimit));
    connect(&m_windowTimer, &QTimer::timeout, this, &TransferWatch::onWindow);
    m_windowTimer.start(m_limits.window);
    if (!reply)
        return;
    connect(reply, &QNetworkReply::metaDataChanged, this, &TransferWatch::onMetaData);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { onProgress(received); });
    connect(reply, &QNetworkReply::finished, this, [this] {
        m_deadline.stop();
        m_windowTimer.stop();
    });
}

void TransferWatch::stop()
{
    cut(Reason::stopped);
}

void TransferWatch::onMetaData()
{
    bool ok = false;
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    if (!ok || announced < 0 || announced == m_announced)
        return;
    // More than may arrive earns no more time: the transfer is cut at its size limit anyway.
    m_announced = std::min(announced, m_sizeLimit);
    // Time already used counts: 700 s allowed with 5 s gone leaves 695 s, so late or repeated
    // headers never restart the clock.
    const qint64 left = m_limits.totalFor(m_announced).count() - m_clock.elapsed();
    if (left <= 0) {
        cut(Reason::tooLong);
        return;
    }
    m_deadline.start(static_cast<int>(left));
}

void TransferWatch::onProgress(qint64 received)
{
    m_received = std::max(m_received, received);
}

void TransferWatch::onWindow()
{
    qint64 needed = m_limits.floor;
    if (m_announced >= 0) // the last stretch of a file need only bring what is left
        needed = std::min(needed, m_announced - m_receivedAtWindow);
    // With a floor of 4096, 10000 bytes announced and 8192 there at the last tick, 1808 more are
    // enough.
    if (m_received - m_receivedAtWindow < needed) {
        cut(Reason::tooSlow);
        return;
    }
    m_receivedAtWindow = m_received;
}

void TransferWatch::cut(Reason reason)
{
    m_deadline.stop();
    m_windowTimer.stop();
    if (!m_reply || m_reply->isFinished() || m_reason != Reason::none)
        return;
    // Set before abort(), which emits finished(), so that a handler of that signal can already
    // read why.
    m_reason = reason;
    m_reply->abort();
}

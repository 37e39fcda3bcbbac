#include "engine/ProgressThrottle.h"

#include <QCoreApplication>
#include <QTimer>

std::shared_ptr<ProgressThrottle> ProgressThrottle::make(Apply apply)
{
    return std::shared_ptr<ProgressThrottle>(new ProgressThrottle(std::move(apply)));
}

void ProgressThrottle::offer(const QString &line)
{
    const auto due = std::chrono::milliseconds(interval).count();
    if (!m_scheduled && (!m_sinceApplied.isValid() || m_sinceApplied.elapsed() >= due)) {
        m_hasPending = false;
        m_sinceApplied.start();
        m_apply(line);
        return;
    }
    // Copied into a string of its own rather than shared: the reader then reuses the buffer of
    // the line in hand, and a flood costs no allocation per line.
    m_pending.resize(line.size());
    std::copy(line.cbegin(), line.cend(), m_pending.begin());
    m_hasPending = true;
    if (m_scheduled)
        return;
    m_scheduled = true;
    const auto wait = std::max<qint64>(0, due - m_sinceApplied.elapsed());
    QTimer::singleShot(std::chrono::milliseconds(wait), QCoreApplication::instance(),
                       [weak = weak_from_this()] {
                           if (const auto self = weak.lock()) {
                               self->m_scheduled = false;
                               self->flush();
                           }
                       });
}

void ProgressThrottle::flush()
{
    if (!m_hasPending)
        return;
    m_hasPending = false;
    m_sinceApplied.start();
    m_apply(m_pending);
}

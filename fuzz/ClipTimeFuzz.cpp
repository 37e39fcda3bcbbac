// Typed trim times: any text either reads as a finite, non-negative number of seconds whose
// label can be written, or is refused.
#include "convert/ClipTime.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const auto seconds = ClipTime::parse(text)) {
        if (!std::isfinite(*seconds) || *seconds < 0)
            std::abort();
        if (ClipTime::label(*seconds).isEmpty())
            std::abort();
    }
    return 0;
}

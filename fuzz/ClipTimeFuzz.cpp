// Typed trim times: any text reads as a finite, non-negative number of seconds whose label can
// be written and read back, or is refused.
#include "FuzzSupport.h"

#include "convert/ClipTime.h"

#include <QString>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto seconds = ClipTime::parse(QString::fromUtf8(fuzzInput(data, size)));
    if (!seconds)
        return 0;
    FUZZ_CHECK(std::isfinite(*seconds) && *seconds >= 0);
    if (*seconds < 1e9) {
        // The label of a time reads back as its whole seconds.
        const auto again = ClipTime::parse(ClipTime::label(*seconds));
        FUZZ_CHECK(again && *again == std::trunc(*seconds));
    }
    return 0;
}

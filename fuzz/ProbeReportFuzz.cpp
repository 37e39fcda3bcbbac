// ffprobe's report as the probe reads it: any bytes give a description or nothing, and what is
// read holds together; the plan built from it never fails.
#include "FuzzSupport.h"

#include "convert/MediaInfo.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto info = MediaInfo::read(fuzzInput(data, size));
    if (!info)
        return 0;
    FUZZ_CHECK(!info->duration || std::isfinite(*info->duration));
    FUZZ_CHECK(!info->bitRate || std::isfinite(*info->bitRate));
    FUZZ_CHECK(!info->videoHeight || info->hasVideo);
    FUZZ_CHECK(info->audioCodec || (!info->sampleRate && info->bits == 0));
    FUZZ_CHECK(info->resolutionLabel().has_value() == info->videoHeight.has_value());
    for (const Quality quality : Qualities::fileAudio()) {
        for (const bool loud : {false, true}) {
            const ConversionPlan plan = info->plan(quality, loud);
            FUZZ_CHECK(!plan.ext.isEmpty() && !plan.args.isEmpty());
        }
    }
    const QStringList shrink = MediaInfo::shrinkArgs(*info, 720);
    const qint64 bitRate = shrink.at(shrink.indexOf(QStringLiteral("-b:v")) + 1).toLongLong();
    FUZZ_CHECK(bitRate >= 800'000 && bitRate <= 3'500'000);
    return 0;
}

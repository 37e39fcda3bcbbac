// ffprobe's report as the probe reads it: any bytes give a description or nothing, never a
// crash, and what is read holds together.
#include "convert/MediaInfo.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray report =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto info = MediaInfo::read(report);
    if (!info)
        return 0;
    if ((info->duration && !std::isfinite(*info->duration))
        || (info->bitRate && !std::isfinite(*info->bitRate))
        || (info->videoHeight && !info->hasVideo)
        || (!info->audioCodec && (info->sampleRate || info->bits != 0)))
        std::abort();
    for (const Quality quality : Qualities::forFiles()) {
        (void)info->problem(quality);
        (void)info->plan(quality, true);
        (void)info->plan(quality, false);
    }
    (void)MediaInfo::shrinkArgs(*info, 720);
    (void)info->resolutionLabel();
    return 0;
}

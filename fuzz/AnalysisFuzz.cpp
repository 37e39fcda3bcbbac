// yt-dlp's -J answer about a link: reading never crashes, and what it reads is sound.
#include "FuzzSupport.h"

#include "model/Analysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto analysis = Analysis::parse(fuzzInput(data, size));
    if (!analysis)
        return 0;
    for (qsizetype i = 0; i < analysis->heights.size(); ++i) {
        FUZZ_CHECK(analysis->heights[i] > 0);
        FUZZ_CHECK(i == 0 || analysis->heights[i - 1] < analysis->heights[i]);
    }
    FUZZ_CHECK(!analysis->isPlaylist || analysis->heights.isEmpty());
    FUZZ_CHECK(!analysis->thumbnail || analysis->thumbnail->isValid());
    return 0;
}

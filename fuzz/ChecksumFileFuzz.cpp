// The publishers' checksum files: the list of the yt-dlp release and deno's single file.
#include "FuzzSupport.h"

#include "engine/ChecksumFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file = fuzzInput(data, size);

    if (const auto digest = ChecksumFiles::digestFor(file, QStringLiteral("yt-dlp_linux"))) {
        FUZZ_CHECK(!digest->isEmpty());
        FUZZ_CHECK(!digest->contains(QLatin1Char(' ')) && !digest->contains(QLatin1Char('\n')));
    }
    if (const auto field = ChecksumFiles::firstField(file)) {
        FUZZ_CHECK(!field->isEmpty());
        for (const QChar c : *field)
            FUZZ_CHECK(!c.isSpace());
    }
    return 0;
}

/*
 * Runs FfmpegError over lines as ffmpeg prints them when a conversion fails and checks which one
 * is picked as the cause to show. A table of line lists goes through cause(), then outputExisted()
 * is tried on a refusal to overwrite and on an unrelated failure.
 */
#include "convert/FfmpegError.h"

#include "Fixtures.h"

TEST(FfmpegError, TheLineThatNamesTheCause)
{
    struct Case {
        const char *name;
        // Lines in the order ffmpeg printed them. The order matters: a specific line beats the
        // generic ones after it, while among generic lines the last one wins.
        QStringList lines;
        const char *cause;
    };
    // A prefix such as "[aac @ 0x55cee3bdf480] " or "x265 [error]: " is cut off the answer, but
    // "[x] " stays because it has no address. In the untagged case the hint that follows the cause
    // must not replace it. Blank lines are passed over, and an empty list gives an empty string.
    const QList<Case> cases{
        {"an encoder's refusal before the generic lines",
         {QStringLiteral("[aac @ 0x55cee3bdf480] Specified sample rate 192000 is not supported"),
          QStringLiteral("Error initializing output stream 0:0 -- Error while opening encoder for "
                         "output stream #0:0 - maybe incorrect parameters such as bit_rate, rate, "
                         "width or height"),
          QStringLiteral("Conversion failed!")},
         "Specified sample rate 192000 is not supported"},
        {"a muxer's refusal, then two generic lines",
         {QStringLiteral("[ipod @ 0x5625113d9940] Could not find tag for codec gif in stream #1, "
                         "codec not currently supported in container"),
          QStringLiteral("Could not write header for output file #0 (incorrect codec parameters "
                         "?): Invalid argument"),
          QStringLiteral("Error initializing output stream 0:0 -- ")},
         "Could not find tag for codec gif in stream #1, codec not currently supported in "
         "container"},
        {"x265's own line",
         {QStringLiteral("x265 [error]: Picture height must be an integer multiple of the "
                         "specified chroma subsampling"),
          QStringLiteral("[libx265 @ 0x55dff7e15a80] Cannot open libx265 encoder."),
          QStringLiteral("Error initializing output stream 0:0 -- Error while opening encoder")},
         "Picture height must be an integer multiple of the specified chroma subsampling"},
        {"a path that can't be written",
         {QStringLiteral("/tmp/missing/x.mp3: No such file or directory")},
         "/tmp/missing/x.mp3: No such file or directory"},
        {"only generic lines: the last",
         {QStringLiteral("Error marking filters as finished"),
          QStringLiteral("Conversion failed!")},
         "Conversion failed!"},
        {"an untagged cause",
         {QStringLiteral("Stream map '0:v:0' matches no streams."),
          QStringLiteral("To ignore this, add a trailing '?' to the map.")},
         "Stream map '0:v:0' matches no streams."},
        {"blank lines and a bracket that is no tag",
         {QStringLiteral("   "), QStringLiteral("[x] odd but the cause")},
         "[x] odd but the cause"},
        {"nothing", {}, ""},
    };
    for (const Case &c : cases) {
        // Puts the row's name into a failure message, as the rows share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FfmpegError::cause(c.lines), QString::fromUtf8(c.cause));
    }
    // Recognised by ffmpeg's wording, with the path in quotes inside the sentence.
    EXPECT_TRUE(FfmpegError::outputExisted(
        {QStringLiteral("File '/a/song.mp3' already exists. Exiting.")}));
    EXPECT_FALSE(FfmpegError::outputExisted({QStringLiteral("Conversion failed!")}));
}

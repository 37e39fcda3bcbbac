/*
 * Passes strings through OutsideText::line() and compares what comes back: text kept as it is, cut
 * to a length, stripped of control characters, or nothing when too little of it is readable.
 */
#include "engine/OutsideText.h"

#include "Fixtures.h"

TEST(OutsideText, CutsToAReadableLengthAndKeepsWhatIsText)
{
    const QString longTitle(100000, u'T');
    const QString emoji = QStringLiteral("\U0001F600");
    // The ellipsis counts towards maxLength. In the surrogate case one place is left before it,
    // but the emoji needs two, so it is dropped whole and the result is one short of the limit.
    // Double blanks stay when no control character is among them.
    const struct {
        const char *why;
        QString text;
        QString shown;
    } cases[] = {
        {"plain text stays", QStringLiteral("Song | Official  Video"),
         QStringLiteral("Song | Official  Video")},
        {"a long title is cut with an ellipsis", longTitle,
         QString(OutsideText::maxLength - 1, u'T') + QChar(0x2026)},
        {"a pair of surrogates is never split",
         QString(OutsideText::maxLength - 2, u'a') + emoji + QStringLiteral("bc"),
         QString(OutsideText::maxLength - 2, u'a') + QChar(0x2026)},
        {"line breaks and controls become one space",
         QStringLiteral("one\r\n\ttwo\u0007\u001b[0mthree\u2028four"),
         QStringLiteral("one two [0mthree four")},
        {"text-reordering characters go", QStringLiteral("abc\u202Edef\u2066"),
         QStringLiteral("abcdef")},
        {"blank ends go", QStringLiteral("\n  title \u0000"), QStringLiteral("title")},
        {"invalid bytes in a message are kept when few",
         QStringLiteral("caf\uFFFD au lait, with a long enough sentence"),
         QStringLiteral("caf au lait, with a long enough sentence")},
        {"mostly garbage is no text", QStringLiteral("\uFFFD\uFFFD\u0001ab\uFFFD\u0002"),
         QString()},
        {"nothing readable", QStringLiteral("\u0000\u0001\n"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(OutsideText::line(c.text), c.shown);
    }
}

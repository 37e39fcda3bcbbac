/*
 * Checks both directions of the clip time conversion with tables: text typed by a user to seconds,
 * and seconds to the label shown. Parsing gives an optional, so rejected text is told apart from a
 * valid zero, and a time that would not be finite is rejected as well. Labels drop fractions and
 * show hours only from 3600 seconds on.
 */
#include "convert/ClipTime.h"

#include "Fixtures.h"

#include <array>
#include <cmath>
#include <limits>

TEST(ClipTime, ParsesMinutesAndSeconds)
{
    // Marks rejected text in the table; no accepted time is negative, so it can't clash with a
    // real result.
    constexpr double none = -1;
    struct Case {
        const char16_t *text;
        double seconds; // none: rejected
    };
    // The first piece may exceed 59 and may have a fraction: 75:00 is 4500 seconds and 1.5:00 is
    // 1.5 × 60 = 90. After a colon, 60 and more is rejected.
    const std::array cases{
        Case{u"90", 90},
        Case{u"1:30", 90},
        Case{u"1:30.5", 90.5},
        Case{u"75:00", 4500},
        Case{u"1:02:03", 3723},
        Case{u"1.5:00", 90},
        Case{u"0:00", 0},
        Case{u".5", 0.5},
        Case{u"5.", 5},
        Case{u"0:59.999", 59.999},
        Case{u" 1:30 ", 90},
        Case{u"\t1:30\u00a0\u2003", 90}, // tabs and Unicode space separators
        Case{u"", none},
        Case{u"   ", none},
        Case{u"1:75", none},
        Case{u"1:60", none},
        Case{u"1::30", none},
        Case{u":30", none},
        Case{u"1:", none},
        Case{u"1:30:00:00", none},
        Case{u"-5", none},
        Case{u"+5", none},
        Case{u"1,5", none},
        Case{u"1h", none},
        Case{u".", none},
        Case{u"1..5", none},
        Case{u"1.2.3", none},
        Case{u"1e3", none},
        Case{u"1:30\n", none},    // a line break is not blank here
        Case{u"\u0661:30", none}, // digits of another script
        Case{u"inf", none},
    };
    for (const auto &[text, seconds] : cases) {
        const QString input = QString::fromUtf16(text);
        const auto parsed = ClipTime::parse(input);
        if (seconds == none) {
            EXPECT_FALSE(parsed) << input.toStdString() << " gave " << parsed.value_or(0);
        } else {
            ASSERT_TRUE(parsed) << input.toStdString();
            EXPECT_DOUBLE_EQ(*parsed, seconds) << input.toStdString();
        }
    }
}

TEST(ClipTime, RejectsTimesBeyondAnyNumber)
{
    // A double ends near 1.8e308, so 400 nines overflow while the 300 used below still fit.
    const QString digits400(400, QLatin1Char('9'));
    EXPECT_FALSE(ClipTime::parse(digits400));
    EXPECT_FALSE(ClipTime::parse(digits400 + QStringLiteral(":00")));
    // Large but finite stays a number.
    const auto big = ClipTime::parse(QString(300, QLatin1Char('9')));
    ASSERT_TRUE(big);
    EXPECT_TRUE(std::isfinite(*big));
    // Each piece finite, the whole not: 1e307 hours.
    EXPECT_FALSE(ClipTime::parse(QStringLiteral("1") + QString(306, QLatin1Char('0'))
                                 + QStringLiteral(":00:00")));
}

TEST(ClipTime, Labels)
{
    // Fractions are cut, not rounded: 59.9 must not become 1:00. 7384 is 2 × 3600 + 3 × 60 + 4,
    // giving 2:03:04.
    const std::array<std::pair<double, const char *>, 10> cases{{
        {0, "0:00"},
        {5, "0:05"},
        {59.9, "0:59"},
        {90, "1:30"},
        {3599.99, "59:59"},
        {3600, "1:00:00"},
        {7384, "2:03:04"},
        {250.7, "4:10"},
        {36000, "10:00:00"},
        {360000, "100:00:00"},
    }};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(ClipTime::label(seconds), QLatin1String(text)) << seconds;
    // Huge values still give a text rather than undefined behaviour.
    EXPECT_FALSE(ClipTime::label(std::numeric_limits<double>::max()).isEmpty());
}

/*
 * Checks that the transfer limits read from the preferences keep their defaults unless the stored
 * text is a positive, finite number.
 */
#include "Fixtures.h"

#include "engine/TransferWatch.h"

using namespace std::chrono_literals;

// The limits come from the preferences only where those hold a positive number.
TEST_F(Sandbox, TransferLimitsTakeOnlyPositiveNumbersFromThePreferences)
{
    const TransferLimits defaults;
    EXPECT_EQ(TransferLimits::from(*preferences).base, defaults.base);
    // The 104,857,600 bytes get 6400 s beyond the base, which means a default rate of 16,384 bytes
    // per second.
    EXPECT_EQ(defaults.totalFor(100 * 1024 * 1024), defaults.base + 6400s)
        << "100 MB at the least rate";
    EXPECT_EQ(defaults.totalFor(-1), defaults.base);

    using Key = Preferences::Key;
    // "2.5" keeps its fraction in the durations, 2500 ms, but drops it in the rate and the floor,
    // 2. "inf" is refused although it can parse as a number.
    const std::pair<const char *, bool> values[] = {
        {"2.5", true}, {"0", false}, {"-3", false}, {"soon", false}, {"inf", false}};
    for (const auto &[text, taken] : values) {
        SCOPED_TRACE(text);
        for (const char *key : {Key::transferBaseSeconds, Key::transferMinimumRate,
                                Key::transferWindowSeconds, Key::transferFloorBytes})
            preferences->setString(key, QString::fromLatin1(text));
        const TransferLimits limits = TransferLimits::from(*preferences);
        EXPECT_EQ(limits.base, taken ? 2500ms : defaults.base);
        EXPECT_EQ(limits.minimumRate, taken ? 2 : defaults.minimumRate);
        EXPECT_EQ(limits.window, taken ? 2500ms : defaults.window);
        EXPECT_EQ(limits.floor, taken ? 2 : defaults.floor);
    }
}

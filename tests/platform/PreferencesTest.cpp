/*
 * Checks how Preferences turns stored text into typed values and back. Tests of bad or
 * out-of-range values write raw text with setString(), past the typed setters, and then read it
 * through the typed getters. Where it matters what was really saved, a second Preferences is
 * opened on the same file. The speed limit is followed all the way: typed text is parsed, the
 * stored rate and unit are checked again on reading, and the result is the text handed to yt-dlp.
 */
#include "Fixtures.h"

#include <QDir>

#include <array>

// Adds nothing to Sandbox, whose preferences pointer the tests use; it only gives them a suite
// name of their own.
class PreferencesTest : public Sandbox {};

TEST_F(PreferencesTest, AbsentKeysReadAsTheirDefaults)
{
    // Removed first, so that the default is what is read even if the fixture has set a folder.
    preferences->remove(Preferences::Key::folder);
    // Through a const reference only reading members can be called, which the contains() checks at
    // the end rely on.
    const Preferences &p = *preferences;
    EXPECT_EQ(p.quality(), Quality::p720);
    EXPECT_FALSE(p.subtitles());
    EXPECT_EQ(p.folder(), QDir::homePath() + QStringLiteral("/Downloads"));
    EXPECT_EQ(p.audioQuality(), Quality::original);
    EXPECT_FALSE(p.evenLoudness());
    EXPECT_FALSE(p.saveBeside());
    EXPECT_FALSE(p.askWhere());
    EXPECT_EQ(p.browser(), QString());
    EXPECT_EQ(p.subLang(), QStringLiteral("en"));
    EXPECT_TRUE(p.watchClipboard());
    EXPECT_TRUE(p.notify());
    EXPECT_TRUE(p.keepAwake());
    EXPECT_TRUE(p.autoUpdate());
    EXPECT_EQ(p.settingsTab(), QStringLiteral("general"));
    EXPECT_EQ(p.lastEngineUpdate(), 0);
    // An empty optional means that the key was never stored, which a plain default value couldn't
    // tell.
    EXPECT_FALSE(p.updateFeedOverride().has_value());
    EXPECT_TRUE(p.updaterAutomaticChecks());
    EXPECT_FALSE(p.updaterLastCheck().has_value());
    EXPECT_FALSE(p.updaterSkippedVersion().has_value());
    EXPECT_EQ(p.concurrentFragments(), 4);
    EXPECT_EQ(p.concurrentEntries(), 2);
    EXPECT_FALSE(p.speedLimit());
    // The rate and unit have defaults even while the limit is off; activeSpeedLimit() is what
    // joins them with the switch.
    EXPECT_EQ(p.speedLimitValue().rate, 5);
    EXPECT_EQ(p.speedLimitValue().unit, SpeedLimit::Unit::megabytes);
    EXPECT_FALSE(p.activeSpeedLimit().has_value()) << "no limit unless it is switched on";
    for (const char *key : {Preferences::Key::quality, Preferences::Key::notify,
                            Preferences::Key::watchClipboard, Preferences::Key::settingsTab})
        EXPECT_FALSE(p.contains(key)) << "reading writes no default: " << key;
}

TEST_F(PreferencesTest, ValuesThatDoNotReadAsTheirTypeFallBack)
{
    struct Case {
        const char *key;
        const char *stored;
        // True when the getter gives its default. For a switch that is on by default this is the
        // value itself, for one that is off its negation.
        std::function<bool(const Preferences &)> readsAsDefault;
    };
    // "off" and "no" don't switch anything off and "TRUE" doesn't switch anything on, so such
    // spellings count as unreadable. "2.5" is not cut down to 2 fragments, and "inf" is no time of
    // a last check although Qt can read it as a number.
    const std::array cases{
        Case{Preferences::Key::quality, "p9999",
             [](const Preferences &p) { return p.quality() == Quality::p720; }},
        Case{Preferences::Key::audioQuality, "loud",
             [](const Preferences &p) { return p.audioQuality() == Quality::original; }},
        Case{Preferences::Key::watchClipboard, "yes",
             [](const Preferences &p) { return p.watchClipboard(); }},
        Case{Preferences::Key::autoUpdate, "1",
             [](const Preferences &p) { return p.autoUpdate(); }},
        Case{Preferences::Key::notify, "off", [](const Preferences &p) { return p.notify(); }},
        Case{Preferences::Key::keepAwake, "no", [](const Preferences &p) { return p.keepAwake(); }},
        Case{Preferences::Key::subtitles, "TRUE",
             [](const Preferences &p) { return !p.subtitles(); }},
        Case{Preferences::Key::askWhere, "", [](const Preferences &p) { return !p.askWhere(); }},
        Case{Preferences::Key::lastEngineUpdate, "yesterday",
             [](const Preferences &p) { return p.lastEngineUpdate() == 0; }},
        Case{Preferences::Key::updaterAutomaticChecks, "sometimes",
             [](const Preferences &p) { return p.updaterAutomaticChecks(); }},
        Case{Preferences::Key::updaterLastCheck, "inf",
             [](const Preferences &p) { return !p.updaterLastCheck().has_value(); }},
        Case{Preferences::Key::concurrentFragments, "2.5",
             [](const Preferences &p) { return p.concurrentFragments() == 4; }},
        Case{Preferences::Key::concurrentEntries, "many",
             [](const Preferences &p) { return p.concurrentEntries() == 2; }},
        Case{Preferences::Key::speedLimit, "on",
             [](const Preferences &p) { return !p.speedLimit(); }},
        Case{Preferences::Key::speedLimitUnit, "GB",
             [](const Preferences &p) {
                 return p.speedLimitValue().unit == SpeedLimit::Unit::megabytes;
             }},
    };
    for (const auto &[key, stored, readsAsDefault] : cases) {
        // Each case has a key of its own, so the bad values left by earlier cases don't disturb
        // later ones.
        preferences->setString(key, QString::fromLatin1(stored));
        EXPECT_TRUE(readsAsDefault(*preferences)) << key << " = " << stored;
    }
}

TEST_F(PreferencesTest, TypedValuesSurviveAnotherReader)
{
    preferences->setNotify(false);
    preferences->setSubLang(QStringLiteral("en,fr"));
    // An empty text is stored as a value: further down the key exists, though browser() reads the
    // same as it does for an absent key.
    preferences->setBrowser(QString());
    // The half shows that the fraction is kept. It has an exact binary form, so comparing for
    // equality is sound.
    preferences->setUpdaterLastCheck(1780000000.5);
    preferences->setUpdaterSkippedVersion(QStringLiteral("2.0"));
    // The first object is still alive, so its values have to be visible without waiting for its
    // destructor.
    Preferences other(preferences->fileName());
    EXPECT_FALSE(other.notify());
    EXPECT_EQ(other.subLang(), QStringLiteral("en,fr")) << "a comma does not make a list";
    EXPECT_TRUE(other.contains(Preferences::Key::browser));
    EXPECT_EQ(other.browser(), QString());
    EXPECT_EQ(other.updaterLastCheck(), std::optional<double>(1780000000.5));
    EXPECT_EQ(other.updaterSkippedVersion(), std::optional<QString>(QStringLiteral("2.0")));
}

TEST_F(PreferencesTest, CountsStayWithinTheirRanges)
{
    struct Case {
        const char *stored;
        int fragments;
        int entries;
    };
    // Fragments run from 1 to 8 and entries from 1 to 5. A number outside is moved to the nearest
    // end instead of falling back to the default: "100" gives 8 and 5, "-3" gives 1 and 1. "1e9"
    // is read as a number too, so it gives 8 and 5, not the defaults 4 and 2.
    constexpr std::array cases{
        Case{"0", 1, 1}, Case{"-3", 1, 1}, Case{"1", 1, 1},   Case{"3", 3, 3},
        Case{"5", 5, 5}, Case{"8", 8, 5},  Case{"100", 8, 5}, Case{"1e9", 8, 5},
    };
    for (const auto &[stored, fragments, entries] : cases) {
        preferences->setString(Preferences::Key::concurrentFragments, QString::fromLatin1(stored));
        preferences->setString(Preferences::Key::concurrentEntries, QString::fromLatin1(stored));
        EXPECT_EQ(preferences->concurrentFragments(), fragments) << stored;
        EXPECT_EQ(preferences->concurrentEntries(), entries) << stored;
    }
    // The setters apply the ranges as well, so 12 is saved as "8" and 0 as "1".
    preferences->setConcurrentFragments(12);
    preferences->setConcurrentEntries(0);
    Preferences other(preferences->fileName());
    // Read as raw text, because the typed getters would bring an out-of-range value back into
    // range and hide what was saved.
    EXPECT_EQ(other.string(Preferences::Key::concurrentFragments), QStringLiteral("8"));
    EXPECT_EQ(other.string(Preferences::Key::concurrentEntries), QStringLiteral("1"));
}

TEST_F(PreferencesTest, OnlyARateYtdlpTakesIsEverActive)
{
    using Unit = SpeedLimit::Unit;
    // What the field takes from what was typed.
    struct Typed {
        const char *text;
        Unit unit;
        std::optional<double> rate; // none: refused
    };
    // Spaces around the number are ignored, but digits are needed on both sides of a point, and
    // signs, exponents and suffixes are refused. The lower bound depends on the unit: 1 KB and
    // 0.001 MB pass, while 0.5 KB and 0.0001 MB don't.
    const std::array typed{
        Typed{"2.5", Unit::megabytes, 2.5},
        Typed{" 500 ", Unit::kilobytes, 500},
        Typed{"1", Unit::kilobytes, 1},
        Typed{"0.001", Unit::megabytes, 0.001},
        Typed{"0", Unit::megabytes, {}},
        Typed{"0.5", Unit::kilobytes, {}},
        Typed{"0.0001", Unit::megabytes, {}},
        Typed{"", Unit::megabytes, {}},
        Typed{"-2", Unit::megabytes, {}},
        Typed{"2,5", Unit::megabytes, {}},
        Typed{"1e3", Unit::kilobytes, {}},
        Typed{"2.", Unit::megabytes, {}},
        Typed{".5", Unit::megabytes, {}},
        Typed{"2M", Unit::megabytes, {}},
        Typed{"inf", Unit::megabytes, {}},
        Typed{"fast", Unit::megabytes, {}},
        Typed{"99999999999", Unit::megabytes, {}},
    };
    for (const auto &[text, unit, rate] : typed)
        EXPECT_EQ(SpeedLimit::parseRate(QString::fromLatin1(text), unit), rate) << text;

    // The person's own decimal separator; a point where it doesn't group thousands.
    const struct {
        QLocale::Language language;
        const char *text;
        std::optional<double> rate;
    } written[] = {
        {QLocale::German, "2,5", 2.5},  {QLocale::German, "2.5", {}},
        {QLocale::French, "2,5", 2.5},  {QLocale::French, "2.5", 2.5},
        {QLocale::English, "2,5", {}},  {QLocale::German, "2,", {}},
        {QLocale::German, "1,5,5", {}},
    };
    for (const auto &[language, text, rate] : written)
        EXPECT_EQ(
            SpeedLimit::parseRate(QString::fromLatin1(text), Unit::megabytes, QLocale(language)),
            rate)
            << QLocale::languageToString(language).toStdString() << " " << text;
    // The field shows a rate with the separator that parseRate() takes in the same locale.
    EXPECT_EQ(SpeedLimit::fieldText(0.75, QLocale(QLocale::German)), QStringLiteral("0,75"));
    EXPECT_EQ(SpeedLimit::fieldText(0.75, QLocale(QLocale::English)), QStringLiteral("0.75"));

    // A stored value is checked again when read, whoever wrote it: what yt-dlp then gets.
    struct Stored {
        const char *rate;
        const char *unit;
        const char *ytdlp; // none: no limit is passed on
    };
    // Stored text is read less strictly than typed text: "1e6" is accepted and passed on in plain
    // digits as "1000000M". An unreadable part falls back by itself, so "junk" gives the default 5
    // and "GB" becomes megabytes. A readable rate that is out of bounds gives no limit at all
    // instead of a default.
    constexpr std::array stored{
        Stored{"2.5", "MB", "2.5M"},     Stored{"500", "KB", "500K"},
        Stored{"1e6", "MB", "1000000M"}, Stored{"1e3", "KB", "1000K"},
        Stored{"junk", "MB", "5M"},      Stored{"2", "GB", "2M"},
        Stored{"0", "MB", nullptr},      Stored{"0.5", "KB", nullptr},
        Stored{"-2", "MB", nullptr},     Stored{"1e12", "MB", nullptr},
    };
    // Without the switch no row would have an active limit, whatever its rate.
    preferences->setSpeedLimit(true);
    for (const auto &[rate, unit, ytdlp] : stored) {
        SCOPED_TRACE(rate);
        preferences->setString(Preferences::Key::speedLimitRate, QString::fromLatin1(rate));
        preferences->setString(Preferences::Key::speedLimitUnit, QString::fromLatin1(unit));
        const auto active = preferences->activeSpeedLimit();
        // Ends the test on a mismatch, so below an active limit always comes with an expected
        // text, never a null pointer.
        ASSERT_EQ(active.has_value(), ytdlp != nullptr);
        if (active) {
            EXPECT_EQ(active->ytdlpRate(), QString::fromLatin1(ytdlp));
        }
    }
    // Replaces the out-of-bounds rate left by the last row, so that a limit is active again before
    // the switch is tried.
    preferences->setSpeedLimitRate(3);
    preferences->setSpeedLimitUnit(Unit::kilobytes);
    ASSERT_TRUE(preferences->activeSpeedLimit());
    preferences->setSpeedLimit(false);
    EXPECT_FALSE(preferences->activeSpeedLimit()) << "switched off, a valid rate stays unused";
    // Switching the limit off must not erase the rate and unit, so they are read back from the
    // file through a new object.
    const SpeedLimit kept = Preferences(preferences->fileName()).speedLimitValue();
    EXPECT_EQ(kept.rate, 3);
    EXPECT_EQ(kept.unit, Unit::kilobytes);
}

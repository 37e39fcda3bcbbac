#include "Fixtures.h"

#include <QDir>

#include <array>

class PreferencesTest : public Sandbox {};

TEST_F(PreferencesTest, AbsentKeysReadAsTheirDefaults)
{
    preferences->remove(Preferences::Key::folder);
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
    EXPECT_TRUE(p.autoUpdate());
    EXPECT_EQ(p.settingsTab(), QStringLiteral("general"));
    EXPECT_EQ(p.lastEngineUpdate(), 0);
    EXPECT_FALSE(p.updateFeedOverride().has_value());
    EXPECT_TRUE(p.updaterAutomaticChecks());
    EXPECT_FALSE(p.updaterLastCheck().has_value());
    EXPECT_FALSE(p.updaterSkippedVersion().has_value());
    for (const char *key : {Preferences::Key::quality, Preferences::Key::notify,
                            Preferences::Key::watchClipboard, Preferences::Key::settingsTab})
        EXPECT_FALSE(p.contains(key)) << "reading writes no default: " << key;
}

TEST_F(PreferencesTest, ValuesThatDoNotReadAsTheirTypeFallBack)
{
    struct Case {
        const char *key;
        const char *stored;
        std::function<bool(const Preferences &)> readsAsDefault;
    };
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
        Case{Preferences::Key::subtitles, "TRUE",
             [](const Preferences &p) { return !p.subtitles(); }},
        Case{Preferences::Key::askWhere, "", [](const Preferences &p) { return !p.askWhere(); }},
        Case{Preferences::Key::lastEngineUpdate, "yesterday",
             [](const Preferences &p) { return p.lastEngineUpdate() == 0; }},
        Case{Preferences::Key::updaterAutomaticChecks, "sometimes",
             [](const Preferences &p) { return p.updaterAutomaticChecks(); }},
        Case{Preferences::Key::updaterLastCheck, "inf",
             [](const Preferences &p) { return !p.updaterLastCheck().has_value(); }},
    };
    for (const auto &[key, stored, readsAsDefault] : cases) {
        preferences->setString(key, QString::fromLatin1(stored));
        EXPECT_TRUE(readsAsDefault(*preferences)) << key << " = " << stored;
    }
}

TEST_F(PreferencesTest, TypedValuesSurviveAnotherReader)
{
    preferences->setNotify(false);
    preferences->setSubLang(QStringLiteral("en,fr"));
    preferences->setBrowser(QString());
    preferences->setUpdaterLastCheck(1780000000.5);
    preferences->setUpdaterSkippedVersion(QStringLiteral("2.0"));
    Preferences other(preferences->fileName());
    EXPECT_FALSE(other.notify());
    EXPECT_EQ(other.subLang(), QStringLiteral("en,fr")) << "a comma does not make a list";
    EXPECT_TRUE(other.contains(Preferences::Key::browser));
    EXPECT_EQ(other.browser(), QString());
    EXPECT_EQ(other.updaterLastCheck(), std::optional<double>(1780000000.5));
    EXPECT_EQ(other.updaterSkippedVersion(), std::optional<QString>(QStringLiteral("2.0")));
}

/*
 * Checks from which folder the engine takes each of its tools, by writing do-nothing scripts into
 * its own folder, binDir(), and into a fake system folder, then asking Engine for the paths. A
 * test sets the overrides first, places some tools, checks the answers, then may add or remove a
 * tool and ask again, since the answers follow the files on disk. yt-dlp is taken from binDir()
 * only while the whole set is complete, but a lone ffmpeg there is already preferred.
 */
#include "Fixtures.h"

#include <QFile>

class EngineLocations : public Sandbox {
protected:
    // A fake system folder, standing where /usr/bin would.
    QString systemDir() const { return path(QStringLiteral("system")); }
    void tool(const QString &dir, const QString &name) const
    {
        writeScript(dir + QLatin1Char('/') + name, "#!/bin/sh\n");
    }
};

TEST_F(EngineLocations, UsesItsOwnToolsOnlyWhenAllFourArePresent)
{
    Engine::setInstallsFFmpegForTesting(true); // a build with a trust anchor
    // The first folder doesn't exist, so the search has to pass over it and go on to the next.
    Engine::setSystemDirsForTesting(QStringList{path(QStringLiteral("missing")), systemDir()});
    tool(systemDir(), QStringLiteral("yt-dlp"));
    tool(systemDir(), QStringLiteral("ffmpeg"));
    for (const char *name : {"yt-dlp", "deno", "ffmpeg"})
        tool(binDir(), QLatin1String(name));

    // ffprobe is still lacking, so yt-dlp falls back to the system's although binDir() holds one.
    // ffmpeg() looks for that one file and finds it in binDir(), whereas ffmpegDir() passes that
    // folder over until ffprobe lies there too.
    EXPECT_FALSE(Engine::isInstalled());
    EXPECT_EQ(Engine::ytdlp(), systemDir() + QStringLiteral("/yt-dlp"));
    EXPECT_EQ(Engine::ffmpeg(), binDir() + QStringLiteral("/ffmpeg"));
    EXPECT_EQ(Engine::ffmpegDir(), systemDir());
    EXPECT_FALSE(Engine::ffprobe());
    EXPECT_TRUE(Engine::usable());

    tool(binDir(), QStringLiteral("ffprobe"));
    EXPECT_TRUE(Engine::isInstalled()) << "nothing is cached";
    EXPECT_EQ(Engine::ytdlp(), binDir() + QStringLiteral("/yt-dlp"));
    EXPECT_EQ(Engine::ffmpegDir(), binDir());
}

TEST_F(EngineLocations, WithoutAnAnchorTheSystemsFFmpegCompletesTheTools)
{
    Engine::setInstallsFFmpegForTesting(false);
    Engine::setSystemDirsForTesting(QStringList{systemDir()});
    tool(systemDir(), QStringLiteral("yt-dlp"));
    tool(systemDir(), QStringLiteral("ffmpeg"));
    for (const char *name : {"yt-dlp", "deno"})
        tool(binDir(), QLatin1String(name));
    EXPECT_FALSE(Engine::isInstalled()) << "no ffprobe anywhere";
    EXPECT_EQ(Engine::ytdlp(), systemDir() + QStringLiteral("/yt-dlp"));

    // yt-dlp and deno in binDir() with ffmpeg and ffprobe in the system folder now count as
    // complete, so yt-dlp switches to binDir().
    tool(systemDir(), QStringLiteral("ffprobe"));
    EXPECT_TRUE(Engine::isInstalled());
    EXPECT_EQ(Engine::ytdlp(), binDir() + QStringLiteral("/yt-dlp"));
    EXPECT_EQ(Engine::ffmpeg(), systemDir() + QStringLiteral("/ffmpeg"));
    EXPECT_EQ(Engine::ffmpegDir(), systemDir());

    // A copy of Nubito's own still comes first.
    for (const char *name : {"ffmpeg", "ffprobe"})
        tool(binDir(), QLatin1String(name));
    EXPECT_EQ(Engine::ffprobe(), binDir() + QStringLiteral("/ffprobe"));
    EXPECT_EQ(Engine::ffmpegDir(), binDir());
    QFile::remove(binDir() + QStringLiteral("/deno"));
    EXPECT_FALSE(Engine::isInstalled()) << "deno is always Nubito's own";
}

TEST_F(EngineLocations, NeedsExecutableFiles)
{
    Engine::setSystemDirsForTesting(QStringList{systemDir()});
    // Opening for writing creates the file without execute permission: the right name alone isn't
    // enough.
    QFile plain(binDir() + QStringLiteral("/ffmpeg"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QDir().mkpath(systemDir() + QStringLiteral("/yt-dlp")); // a folder, not a program
    EXPECT_FALSE(Engine::managed(QStringLiteral("ffmpeg")));
    EXPECT_FALSE(Engine::ytdlp());
    EXPECT_FALSE(Engine::ffmpegDir());
    EXPECT_FALSE(Engine::usable());
}

TEST_F(EngineLocations, SearchPathStartsWithItsOwnFolder)
{
    EXPECT_EQ(
        Engine::path(),
        binDir()
            + QStringLiteral(
                ":/home/linuxbrew/.linuxbrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin"));
    EXPECT_EQ(Engine::tools, (QStringList{QStringLiteral("yt-dlp"), QStringLiteral("deno"),
                                          QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")}));
    EXPECT_TRUE(Engine::firewallHelp().endsWith(QStringLiteral("/nubito.php#firewall")));
}

TEST(EngineDefaults, SystemLocationsInOrder)
{
    // Takes away any override, so that the built-in list is read. Engine::path() goes on further,
    // with /bin, /usr/sbin and /sbin.
    Engine::setSystemDirsForTesting(std::nullopt);
    EXPECT_EQ(Engine::systemDirs(),
              (QStringList{QStringLiteral("/home/linuxbrew/.linuxbrew/bin"),
                           QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin")}));
}

/*
 * Checks the update feed reader from raw bytes to the release that would be offered. Feeds written
 * in the tests go through Appcast::parse(), which gives either a list of usable releases or no
 * value at all when the document is refused. newest() then picks from that list, and the version
 * comparison is also tested directly through compareVersions(). No network is involved, and the
 * tests share no state.
 */
#include "Fixtures.h"

#include "app/Appcast.h"

#include <array>

TEST(Appcast, VersionsCompareAsPeopleReadThem)
{
    struct Case {
        const char *left;
        const char *right;
        int order;
    };
    // Numeric parts compare as numbers, so 1.2 comes before 1.10, and missing trailing parts count
    // as zero, so 1 equals 1.0.0. A letter suffix marks a version before the plain one: 1.1b1,
    // 1.1b2, 1.1rc1, 1.1. The last case exceeds an unsigned 64-bit integer, so a comparison that
    // overflowed could rank it wrongly.
    constexpr std::array cases{
        Case{"1.0", "1.0", 0},
        Case{"1.0", "1.0.0", 0},
        Case{"1.0.0", "1", 0},
        Case{"1.2", "1.10", -1},
        Case{"2.0", "1.99.99", 1},
        Case{"1.0.1", "1.0", 1},
        Case{"1.1b1", "1.1", -1},
        Case{"1.1b2", "1.1b1", 1},
        Case{"1.1rc1", "1.1b9", 1},
        Case{"1.1.1", "1.1b1", 1},
        Case{"57", "56", 1},
        Case{"1.0-beta", "1.0", -1},
        Case{"v2", "v10", -1},
        Case{"", "1.0", -1},
        Case{"", "", 0},
        Case{"99999999999999999999", "1", 1},
    };
    for (const auto &[left, right, order] : cases) {
        const QString a = QString::fromLatin1(left);
        const QString b = QString::fromLatin1(right);
        EXPECT_EQ(Appcast::compareVersions(a, b), order) << left << " vs " << right;
        // Swapping the arguments must exactly negate the result, since sorting or picking a
        // maximum relies on a consistent order.
        EXPECT_EQ(Appcast::compareVersions(b, a), -order) << right << " vs " << left;
    }
}

TEST(Appcast, ReadsTheReleasesOfAnRssFeed)
{
    // Six items, of which three survive: 1.2.0, 1.10 and 1.3. The second carries its version on
    // the enclosure and its address in the link element, so both places must be read.
    const QByteArray feed = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:nubito="https://nubito.app/xml-namespaces/appcast">
  <channel>
    <title>Nubito</title>
    <link>https://nubito.app</link>
    <item>
      <title>Nubito 1.2</title>
      <nubito:version>1.2.0</nubito:version>
      <nubito:shortVersionString>1.2</nubito:shortVersionString>
      <nubito:releaseNotesLink>https://nubito.app/notes/1.2</nubito:releaseNotesLink>
      <enclosure url="https://nubito.app/get/1.2" type="application/octet-stream"/>
    </item>
    <item>
      <title>Nubito 1.10</title>
      <link>https://nubito.app/get/1.10</link>
      <enclosure nubito:version="1.10" nubito:shortVersionString="1.10 beta"/>
    </item>
    <item><title>No version</title><link>https://nubito.app/get/x</link></item>
    <item><nubito:version>3.0</nubito:version><link>javascript:alert(1)</link></item>
    <item><nubito:version>4.0</nubito:version><enclosure url="file:///bin/sh"/></item>
    <item>
      <nubito:version>1.3</nubito:version>
      <nubito:releaseNotesLink>file:///etc/passwd</nubito:releaseNotesLink>
      <link>http://nubito.app/get/1.3</link>
    </item>
  </channel>
</rss>)";
    const auto items = Appcast::parse(feed);
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 3) << "items without a version or a web download link are left out";
    EXPECT_EQ((*items)[0].version, QStringLiteral("1.2.0"));
    EXPECT_EQ((*items)[0].displayVersion(), QStringLiteral("1.2"));
    EXPECT_EQ((*items)[0].downloadUrl, QUrl(QStringLiteral("https://nubito.app/get/1.2")));
    EXPECT_EQ((*items)[0].releaseNotesUrl, QUrl(QStringLiteral("https://nubito.app/notes/1.2")));
    EXPECT_EQ((*items)[1].version, QStringLiteral("1.10"));
    EXPECT_EQ((*items)[1].displayVersion(), QStringLiteral("1.10 beta"));
    EXPECT_EQ((*items)[1].downloadUrl, QUrl(QStringLiteral("https://nubito.app/get/1.10")));
    EXPECT_FALSE((*items)[2].releaseNotesUrl.isValid()) << "only web pages are opened";
    // Without a shortVersionString the display version falls back to the version itself.
    EXPECT_EQ((*items)[2].displayVersion(), QStringLiteral("1.3"));

    // 1.10 sits in the middle of the list and wins over 1.3 because 10 is greater than 3, so
    // neither position nor text order can give the right answer.
    const auto newest = Appcast::newest(*items);
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(newest->version, QStringLiteral("1.10"));
    EXPECT_FALSE(Appcast::newest({}).has_value());
}

TEST(Appcast, AnythingButRssIsNotAFeed)
{
    const QByteArray documents[] = {
        "",
        "<html><body>Not found</body></html>",
        "{\"version\": \"2.0\"}",
        "<rss version=\"2.0\"><channel><item>", // cut short
        "<rss version=\"2.0\"></rss>",          // no channel
        "<?xml version=\"1.0\"?><feed xmlns=\"http://www.w3.org/2005/Atom\"></feed>",
    };
    for (const QByteArray &document : documents)
        EXPECT_FALSE(Appcast::parse(document).has_value()) << document.constData();
    // A channel without items is still a feed: the result holds an empty list, unlike the refusals
    // above, which hold no value.
    const auto empty = Appcast::parse("<rss version=\"2.0\"><channel></channel></rss>");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
}

// A feed is read by everyone who checks for updates; whoever serves it must not be able to make
// the check grow or show a page of digits as a version.
TEST(Appcast, AFeedThatCouldGrowOrShowsNoRealVersionIsRefused)
{
    const QByteArray item = "<item><enclosure url=\"https://example.org/n.deb\" version=\"%1\"/>"
                            "</item>";
    // Copies item before replace(), which changes the array in place, so each call starts from the
    // untouched template.
    const auto feed = [&](const QByteArray &prologue, const QByteArray &version) -> QByteArray {
        return prologue + "<rss version=\"2.0\"><channel>" + QByteArray(item).replace("%1", version)
               + "</channel></rss>";
    };
    // Each level multiplies by ten: a is 10 characters, b 100 and c 1000, so the four references
    // used below would expand to 4000.
    const QByteArray laughs = "<!DOCTYPE rss [<!ENTITY a \"1234567890\">"
                              "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                              "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>";
    EXPECT_FALSE(Appcast::parse(feed(laughs, "&c;&c;&c;&c;")).has_value());
    // A document type is refused even when it declares no entities.
    EXPECT_FALSE(Appcast::parse(feed("<!DOCTYPE rss>", "2.0")).has_value());
    EXPECT_FALSE(Appcast::parse(feed({}, QByteArray(100'000, '9'))).has_value());

    // A numeric character reference needs no document type and stays allowed: &#46; is a full
    // stop, so the version reads 2.0.1.3.
    const auto plain = Appcast::parse(feed("<?xml version=\"1.0\"?>", "2.0.1&#46;3"));
    ASSERT_TRUE(plain.has_value());
    ASSERT_EQ(plain->size(), 1);
    EXPECT_EQ(plain->front().version, QStringLiteral("2.0.1.3"));
}

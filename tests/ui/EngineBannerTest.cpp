/*
 * Runs the setup banner against an install manager that downloads from a test server, and checks
 * which face the banner shows: progress, error or none. A test first decides how the server
 * answers for yt-dlp, then makes the manager and a banner on it, shows the banner and starts the
 * install. From there the banner follows the manager by itself, and the tests wait on the
 * manager's state before they look at the child widgets, found by object name. The last two tests
 * need no install and check the label fonts and the firewall sentence.
 */
#include "../engine/EngineFixtures.h"

#include "ui/EngineBanner.h"
#include "ui/TextStyles.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>

namespace {

class EngineBannerTest : public InstallerTest {
protected:
    // A missing child records a failure but null is still returned, since the fatal ASSERT macros
    // work only in functions that return void. Tests that keep the pointer therefore assert on it
    // before they use it.
    template <typename T>
    T *find(EngineBanner &banner, const char *name)
    {
        T *found = banner.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(EngineBannerTest, AFailedSetupShowsItsErrorAndTryAgainStartsOver)
{
    server->fail(Publishers::ytdlpPath(), 404);
    auto manager = makeManager();
    EngineBanner banner(*manager);
    banner.resize(640, banner.sizeHint().height());
    // In Qt a child's isVisible() is true only while its parents are shown, so without this the
    // later checks on the children would be false whatever face is chosen.
    banner.show();
    ASSERT_TRUE(banner.isVisible());

    manager->install();
    // installing() also turns false when a try fails, so this wait ends on the 404.
    ASSERT_TRUE(waitUntil([&] { return !manager->installing(); }));
    auto *error = find<QLabel>(banner, "setupError");
    auto *retry = find<QPushButton>(banner, "setupRetry");
    auto *progress = find<QProgressBar>(banner, "setupProgress");
    ASSERT_TRUE(error && retry && progress);
    EXPECT_EQ(error->text(),
              QStringLiteral("Couldn't download yt-dlp. Check your internet connection."));
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(retry->isVisible());
    EXPECT_FALSE(progress->isVisible());
    saveScreenshot(banner, QStringLiteral("banner-error"));

    // The next try hangs on its first download, so its progress face stays to be seen.
    TestServer::Route stalled;
    stalled.body = publishers.ytdlp.program;
    stalled.stallAfter = 0;
    // Serving the same path again replaces the 404, and it has to happen before the click that
    // sends the new request.
    server->serve(Publishers::ytdlpPath(), stalled);
    retry->click();
    // There is no wait between the click and these checks, so the banner must change from error to
    // progress, back at 0, within the click itself.
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(error->isVisible());
    EXPECT_EQ(progress->value(), 0);
    ASSERT_TRUE(waitUntil([&] {
        return find<QLabel>(banner, "setupStep")->text()
               == QStringLiteral("Downloading yt-dlp (1 of 4)…");
    }));
    saveScreenshot(banner, QStringLiteral("banner-progress"));

    // The server goes away: the hanging try ends, failed, and the banner shows why.
    server.reset();
    ASSERT_TRUE(waitUntil([&] { return !manager->installing(); }));
    EXPECT_TRUE(error->isVisible());
    // Only the presence of a text is checked here, not its wording.
    EXPECT_FALSE(error->text().isEmpty());
}

// A download that crawls leaves the user a way out: "Try Again" stops it and starts over.
TEST_F(EngineBannerTest, TryAgainIsThereWhileADownloadCrawlsAndStartsOver)
{
    TestServer::Route crawling;
    crawling.body = publishers.ytdlp.program;
    // At one byte per second the download keeps moving without finishing, so the manager stays in
    // its installing state while the button is checked.
    crawling.bytesPerSecond = 1;
    server->serve(Publishers::ytdlpPath(), crawling);
    auto manager = makeManager();
    EngineBanner banner(*manager);
    banner.resize(640, banner.sizeHint().height());
    banner.show();
    auto *retry = find<QPushButton>(banner, "setupRetry");
    auto *progress = find<QProgressBar>(banner, "setupProgress");
    ASSERT_TRUE(retry && progress);
    EXPECT_FALSE(retry->isVisible()) << "nothing to try again before the setup starts";

    manager->install();
    // The first request must have reached the server before the route is swapped below. Otherwise
    // it could get the quick answer, and the final count of 2 would no longer stand for one
    // stopped try and one new one.
    ASSERT_TRUE(waitUntil([&] { return server->count(Publishers::ytdlpPath()) == 1; }));
    QTest::qWait(300);
    EXPECT_TRUE(manager->installing());
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(retry->isVisible());
    saveScreenshot(banner, QStringLiteral("banner-progress-retry"));

    publishers.publish(*server); // the server is quick again
    QTest::mouseClick(retry, Qt::LeftButton);
    // Both conditions are needed, since installing() alone is also false after a failed try. The
    // longer limit leaves time for the whole setup, and on a timeout the manager's error is
    // printed.
    ASSERT_TRUE(waitUntil([&] { return manager->ready() && !manager->installing(); }, 20000))
        << manager->error().value_or(QString()).toStdString();
    EXPECT_EQ(server->count(Publishers::ytdlpPath()), 2);
    EXPECT_EQ(manager->error(), std::nullopt) << "the stopped try shows no error";
    EXPECT_EQ(manager->progress(), 1.0);
}

TEST_F(EngineBannerTest, ALongErrorIsCutAfterTwoLines)
{
    server->fail(Publishers::ytdlpPath(), 404);
    auto manager = makeManager();
    EngineBanner banner(*manager);
    banner.show();
    manager->install();
    ASSERT_TRUE(waitUntil([&] { return !manager->installing(); }));
    // The error is already set when the banner shrinks, so the text must be cut again for the new
    // width.
    banner.resize(300, 80); // narrow: the sentence needs three lines or more
    auto *error = find<QLabel>(banner, "setupError");
    ASSERT_TRUE(error);
    // The result isn't checked: if no line break comes within two seconds, the split gives one
    // line and the next assertion fails with the text printed.
    waitUntil([&] { return error->text().contains(QLatin1Char('\n')); }, 2000);
    const QStringList lines = error->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << error->text().toStdString();
    // U+2026 is the ellipsis that marks the cut. The first line must be an unchanged start of the
    // sentence.
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << lines[1].toStdString();
    EXPECT_TRUE(QStringLiteral("Couldn't download yt-dlp. Check your internet connection.")
                    .startsWith(lines[0]));
    // The whole sentence is still there to read.
    EXPECT_EQ(error->toolTip(),
              QStringLiteral("Couldn't download yt-dlp. Check your internet connection."));
}

TEST_F(EngineBannerTest, HidesOnceTheToolsAreReady)
{
    auto manager = makeManager();
    EngineBanner banner(*manager);
    banner.show();
    EXPECT_TRUE(banner.isVisible());
    ASSERT_TRUE(installAndWait(*manager));
    EXPECT_FALSE(banner.isVisible());

    // With every tool in place from the start it never shows, also when its window does.
    auto installed = makeManager();
    QWidget window;
    // Showing a window also shows its children unless they were hidden explicitly, so the banner
    // must have hidden itself. The window owns it and is declared after the manager, so the banner
    // is destroyed first.
    auto *never = new EngineBanner(*installed, &window);
    installed->ensureInstalled();
    window.show();
    EXPECT_FALSE(never->isVisible());
}

TEST_F(EngineBannerTest, ItsTextsAreInTheCalloutStyle)
{
    auto manager = makeManager();
    EngineBanner banner(*manager);
    const qreal callout = TextStyles::callout().pointSizeF();
    ASSERT_NE(callout, QApplication::font().pointSizeF()) << "the style must differ to be seen";
    // All four labels exist from construction, whatever the state of the setup, so the banner is
    // neither shown nor started here.
    for (const char *name : {"setupTitle", "setupStep", "setupFirewall", "setupError"}) {
        const QLabel *label = find<QLabel>(banner, name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->font().pointSizeF(), callout) << name;
    }
    EXPECT_EQ(find<QLabel>(banner, "setupTitle")->font().weight(), QFont::Medium);
}

TEST_F(EngineBannerTest, TheFirewallSentenceEndsWithOneLinkWord)
{
    QTextDocument document;
    document.setMarkdown(EngineBanner::firewallText());
    EXPECT_EQ(document.toPlainText(),
              QStringLiteral(
                  "If a firewall such as OpenSnitch asks about yt-dlp, that's expected. Why?"));
    // The plain text drops the link's address, so that is looked for in the HTML. It is escaped
    // first because toHtml() writes characters such as & in escaped form.
    EXPECT_TRUE(document.toHtml().contains(Engine::firewallHelp().toHtmlEscaped()));
}

} // namespace

// Thumbnails: remote pictures from the suite's own server, and frames that ffmpeg takes of
// real files.
#include "Fixtures.h"
#include "TestServer.h"

#include "ui/Thumb.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QSignalSpy>

namespace {

// Encodes a picture of one colour as PNG bytes in memory. The tests give each picture its own
// size, which then tells them which one arrived.
QByteArray png(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(Thumb, ShowsARemotePictureAndTheSymbolWhenThereIsNone)
{
    TestServer server;
    server.serve(QStringLiteral("/a.png"), png({64, 36}, Qt::red), "image/png");
    server.fail(QStringLiteral("/missing.png"), 404);
    // This request succeeds and claims to be a PNG, so the failure comes from decoding and not
    // from the server's status.
    server.serve(QStringLiteral("/junk.png"), "not a picture", "image/png");
    QNetworkAccessManager network;
    Thumb thumb(network, QStringLiteral("film"), QSize(112, 63));

    thumb.setUrl(QUrl(server.url(QStringLiteral("/a.png"))));
    ASSERT_TRUE(waitUntil([&] { return thumb.hasImage(); }, 10000));
    // The picture keeps its own size and isn't scaled to the thumb's 112 × 63.
    EXPECT_EQ(thumb.image().size(), QSize(64, 36));

    for (const char *broken : {"/missing.png", "/junk.png"}) {
        // The spy has to exist before the address is set, or a quick failure could be missed.
        QSignalSpy finished(&thumb, &ThumbFrame::loadFinished);
        thumb.setUrl(QUrl(server.url(QString::fromLatin1(broken))));
        EXPECT_FALSE(thumb.hasImage()) << "the old picture goes at once";
        ASSERT_TRUE(finished.wait(10000)) << broken;
        EXPECT_FALSE(thumb.hasImage()) << broken;
    }
    // A failed load is not remembered: the same address is asked again.
    const int asked = server.count(QStringLiteral("/missing.png"));
    thumb.setUrl(std::nullopt);
    thumb.setUrl(QUrl(server.url(QStringLiteral("/missing.png"))));
    ASSERT_TRUE(waitUntil([&] { return !thumb.loading(); }, 10000));
    EXPECT_EQ(server.count(QStringLiteral("/missing.png")), asked + 1);
}

TEST(Thumb, ANewAddressCancelsTheLoadUnderWay)
{
    TestServer server;
    TestServer::Route slow;
    slow.body = png({300, 200}, Qt::blue);
    slow.contentType = "image/png";
    // At 200 bytes a second the picture is still on its way when the next address is set.
    slow.bytesPerSecond = 200;
    server.serve(QStringLiteral("/slow.png"), slow);
    server.serve(QStringLiteral("/fast.png"), png({32, 18}, Qt::green), "image/png");
    QNetworkAccessManager network;
    Thumb thumb(network, QStringLiteral("film"), QSize(112, 63));
    thumb.setUrl(QUrl(server.url(QStringLiteral("/slow.png"))));
    // Waiting for the server to see the request makes sure that there is a load to cancel.
    ASSERT_TRUE(waitUntil([&] { return server.count(QStringLiteral("/slow.png")) == 1; }));
    thumb.setUrl(QUrl(server.url(QStringLiteral("/fast.png"))));
    ASSERT_TRUE(waitUntil([&] { return thumb.hasImage(); }, 10000));
    // Gives the cancelled load time to answer if it still could. The size then shows that the fast
    // picture, 32 × 18, has stayed.
    QTest::qWait(300);
    EXPECT_EQ(thumb.image().size(), QSize(32, 18));

    // A view that goes away mid-load takes its request with it.
    auto gone = std::make_unique<Thumb>(network, QStringLiteral("film"), QSize(88, 50));
    gone->setUrl(QUrl(server.url(QStringLiteral("/slow.png"))));
    ASSERT_TRUE(waitUntil([&] { return server.count(QStringLiteral("/slow.png")) == 2; }));
    // Nothing is asserted after this: events run for a moment, and an answer delivered to the
    // destroyed thumb would show up as a crash.
    gone.reset();
    QTest::qWait(100);
}

// Its own temporary folder, so that what the frames leave behind can be counted.
class FileThumbTest : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        // The folder is made before TMPDIR names it, so temporary files can be created there from
        // the start.
        QDir().mkpath(tempDir());
        m_oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tempDir().toUtf8());
    }
    void TearDown() override
    {
        // Put back before the sandbox is torn down, so later tests don't inherit this test's
        // folder.
        qputenv("TMPDIR", m_oldTemp);
        Sandbox::TearDown();
    }
    QString tempDir() const { return path(QStringLiteral("tmp")); }
    QStringList leftOver() const
    {
        return QDir(tempDir()).entryList({QStringLiteral("nubito-thumb-*")}, QDir::Files);
    }
    QByteArray m_oldTemp;
};

TEST_F(FileThumbTest, TakesAFrameOfAVideoAndNothingOfAFileWithoutAPicture)
{
    if (!Engine::ffmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    const QString video = path(QStringLiteral("clip.mp4"));
    writeFile(video, Media::video(1.0));
    const QString sound = path(QStringLiteral("tune.m4a"));
    writeFile(sound, Media::audio(1.0));
    FileThumb thumb(QStringLiteral("film"), QSize(112, 63));

    thumb.setFile(QUrl::fromLocalFile(video));
    ASSERT_TRUE(waitUntil([&] { return !thumb.loading(); }, 20000));
    ASSERT_TRUE(thumb.hasImage());
    // A 4:3 frame fitted into the box reaches its full height first, so the width may fall short
    // of the limit.
    EXPECT_LE(thumb.image().width(), FileThumb::pixelWidth);
    EXPECT_EQ(thumb.image().height(), FileThumb::pixelHeight) << "160 × 120 scaled to fit";

    thumb.setFile(QUrl::fromLocalFile(sound));
    // The video's frame goes as soon as a new file is set, before the new answer is in.
    EXPECT_FALSE(thumb.hasImage());
    ASSERT_TRUE(waitUntil([&] { return !thumb.loading(); }, 20000));
    EXPECT_FALSE(thumb.hasImage()) << "a sound file without cover art has no picture";

    thumb.setFile(QUrl::fromLocalFile(path(QStringLiteral("gone.mp4"))));
    EXPECT_FALSE(thumb.loading()) << "a missing file asks nothing";
    EXPECT_FALSE(thumb.hasImage());

    // A new file while a frame is being taken: only the new file's answer shows.
    thumb.setFile(QUrl::fromLocalFile(video));
    // The second file is one without a picture, so a late frame from the video would be the one
    // way for an image to appear. The pause after the wait leaves time for that.
    thumb.setFile(QUrl::fromLocalFile(sound));
    ASSERT_TRUE(waitUntil([&] { return !thumb.loading(); }, 20000));
    QTest::qWait(200);
    EXPECT_FALSE(thumb.hasImage());

    // No temporary pictures are left behind, even by a view that goes away mid-run.
    EXPECT_TRUE(leftOver().isEmpty()) << leftOver().join(QLatin1Char(',')).toStdString();
    {
        FileThumb gone(QStringLiteral("film"), QSize(88, 50));
        gone.setFile(QUrl::fromLocalFile(video));
        // The temporary picture exists as soon as setFile() returns, so the thumb is destroyed
        // while there is a file to clean up. The destructor has to remove it, as the check after
        // the block finds none.
        EXPECT_EQ(leftOver().size(), 1);
    }
    EXPECT_TRUE(leftOver().isEmpty()) << leftOver().join(QLatin1Char(',')).toStdString();
    QTest::qWait(500); // the stopped run reports back, to nobody
    EXPECT_TRUE(leftOver().isEmpty()) << leftOver().join(QLatin1Char(',')).toStdString();
}

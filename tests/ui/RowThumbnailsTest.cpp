/*
 * Checks how an entry gets its small picture, from a web address or from a frame of a local file.
 * The first picture() call for an entry gives nothing and sets the work going; later calls give
 * the finished picture or, after a failure, still nothing. Remote pictures come from a local
 * TestServer, whose request counts show that an address is asked for once. Results come in through
 * the event loop, so a test has to wait before it asks again.
 */
#include "Fixtures.h"
#include "TestServer.h"

#include "model/Item.h"
#include "ui/RowThumbnails.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>

namespace {

QByteArray png(int width, int height)
{
    // RGB32 carries no transparency, so a clear corner in a finished thumbnail can't come from the
    // source picture.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x30, 0x80, 0xd0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class RowThumbnailsTest : public Sandbox {
protected:
    Item remote(const QString &address)
    {
        Item item;
        item.url = QStringLiteral("https://example.com/v");
        item.thumbnail = address;
        return item;
    }
    QNetworkAccessManager network;
    TestServer server;
};

TEST_F(RowThumbnailsTest, ARemotePictureArrivesFilledAndRounded)
{
    // 640 by 200 is 3.2 to 1, the thumbnail only 1.76 to 1: to cover 88 by 50 the picture has to
    // shrink to 160 by 50 and lose 72 columns.
    server.serve(QStringLiteral("/wide.png"), png(640, 200), "image/png");
    RowThumbnails thumbnails(network, QSize(88, 50));
    const Item item = remote(server.url(QStringLiteral("/wide.png")));
    QSignalSpy arrived(&thumbnails, &RowThumbnails::arrived);

    EXPECT_FALSE(thumbnails.picture(item)); // loading: the symbol shows
    ASSERT_TRUE(arrived.wait(5000));
    EXPECT_EQ(arrived.at(0).at(0).toUuid(), item.id);
    const auto picture = thumbnails.picture(item);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(88, 50));
    const QImage image = picture->toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);                 // a rounded corner
    EXPECT_EQ(qAlpha(image.pixel(44, 25)), 255);             // filled to the middle
    EXPECT_EQ(server.count(QStringLiteral("/wide.png")), 1); // asked for once
}

TEST_F(RowThumbnailsTest, NoPictureForFailuresAndAddressesThatAreNotWebAddresses)
{
    server.fail(QStringLiteral("/missing.png"), 404);
    server.serve(QStringLiteral("/garbage.png"), "not an image", "image/png");
    // A real, readable PNG, so that its refusal below rests on the address and not on the
    // contents.
    const QString secret = path(QStringLiteral("secret.png"));
    writeFile(secret, png(10, 10));
    RowThumbnails thumbnails(network, QSize(88, 50));
    const Item missing = remote(server.url(QStringLiteral("/missing.png")));
    const Item garbage = remote(server.url(QStringLiteral("/garbage.png")));
    EXPECT_FALSE(thumbnails.picture(missing));
    EXPECT_FALSE(thumbnails.picture(garbage));
    ASSERT_TRUE(waitUntil([&] { return server.count(QStringLiteral("/garbage.png")) == 1; }));
    // The count proves only that the request came in; the reply still has to be read and turned
    // down.
    QTest::qWait(200);
    EXPECT_FALSE(thumbnails.picture(missing));
    EXPECT_FALSE(thumbnails.picture(garbage));
    EXPECT_EQ(server.count(QStringLiteral("/missing.png")), 1); // not asked again and again

    for (const QString &address :
         {QUrl::fromLocalFile(secret).toString(), QStringLiteral("not a url"),
          QStringLiteral("ftp://example.com/a.png")})
        EXPECT_FALSE(RowThumbnails::source(remote(address))) << address.toStdString();
}

TEST_F(RowThumbnailsTest, ALocalFileGivesAFrameOfItsPicture)
{
    if (!Engine::ffmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    const QString video = path(QStringLiteral("clip.mp4"));
    writeFile(video, Media::video(1.0));
    Item item;
    item.url = QUrl::fromLocalFile(video).toString();
    Item gone;
    gone.url = QUrl::fromLocalFile(path(QStringLiteral("gone.mp4"))).toString();
    RowThumbnails thumbnails(network, QSize(88, 50));
    EXPECT_FALSE(thumbnails.picture(item));
    EXPECT_FALSE(thumbnails.picture(gone));
    // Asks again until the frame is there; the file that doesn't exist then gets a little longer,
    // in case its result comes later.
    ASSERT_TRUE(waitUntil([&] { return thumbnails.picture(item).has_value(); }, 10000));
    QTest::qWait(200);
    EXPECT_FALSE(thumbnails.picture(gone));
}

} // namespace

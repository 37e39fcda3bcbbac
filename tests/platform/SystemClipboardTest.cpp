/*
 * Puts copied files and then plain text on the application's clipboard and checks what
 * SystemClipboard reads back.
 */
#include "Fixtures.h"

#include "platform/DesktopPorts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// The desktop clipboard gives its text and, of copied files, the local ones in order.
TEST(SystemClipboard, TextAndCopiedFiles)
{
    SystemClipboard port;
    auto *data = new QMimeData;
    // The web link sits between the two files, so the result shows both the filtering and the kept
    // order.
    const QList<QUrl> copied{QUrl::fromLocalFile(QStringLiteral("/music/a b.flac")),
                             QUrl(QStringLiteral("https://example.com/c.mp3")),
                             QUrl::fromLocalFile(QStringLiteral("/music/d.mp3"))};
    data->setUrls(copied);
    // The clipboard takes ownership of the data, so nothing deletes it here.
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(port.fileUrls(), (QList<QUrl>{copied[0], copied[2]}));

    QGuiApplication::clipboard()->setText(QStringLiteral("https://example.com/watch?v=1"));
    EXPECT_TRUE(port.fileUrls().isEmpty());
    EXPECT_EQ(port.text(), QStringLiteral("https://example.com/watch?v=1"));
    QGuiApplication::clipboard()->clear();
}

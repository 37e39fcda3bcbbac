// What a screen reader finds in the main window: every control named, pictures that only
// decorate unnamed, sentences read as sentences.
#include "WindowFixture.h"

#include <QAccessible>
#include <QLabel>

TEST_F(WindowTest, EveryControlOfTheMainWindowHasAName)
{
    Item done;
    done.url = QStringLiteral("https://example.com/watch?v=done");
    done.title = QStringLiteral("Done");
    done.state = Item::State::done;
    Item failed = done;
    failed.id = QUuid::createUuid();
    failed.title = QStringLiteral("Failed");
    failed.state = Item::State::failed;
    writeList({done, failed});
    // The setup never gets anywhere: the banner stays, with both its faces.
    open();
    ASSERT_TRUE(waitUntil([&] { return engine->error().has_value(); }, 20000));
    // Hidden controls count too: the walk takes in the file controls and the banner's other
    // face.
    EXPECT_EQ(accessibilityFaults(*window), QStringList());

    // With a file chosen the file controls show; the link field's symbol and the thumbnail
    // only decorate.
    const QString clip = mediaFile(QStringLiteral("clip.mp4"), "not really");
    store->fileIntake().setFiles({QUrl::fromLocalFile(clip)});
    QApplication::processEvents();
    EXPECT_EQ(accessibilityFaults(*window), QStringList());

    // The firewall note reads as its sentence and the link's word, without the link's markup.
    auto *note = find<QLabel>(QStringLiteral("setupFirewall"));
    ASSERT_TRUE(note);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name),
              QStringLiteral("If a firewall such as OpenSnitch asks about yt-dlp, that's expected. "
                             "Why?"));
}

#include "Fixtures.h"
#include "model/ListFile.h"

#include "engine/OutsideText.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

Item entry(Item::State state, const QString &title)
{
    Item item;
    item.url = QStringLiteral("https://example.com/") + title;
    item.title = title;
    item.folder = QStringLiteral("/tmp");
    item.state = state;
    // The text is unlike any the store sets itself, so a test can tell whether restoring kept or
    // replaced it.
    item.detail = QStringLiteral("was ") + stateRawValue(state);
    return item;
}

} // namespace

class StoreTest : public Sandbox {
protected:
    QString listFile() const { return dataDir() + QStringLiteral("/downloads.json"); }

    // A stand-in yt-dlp (with the other three tools beside it) that records its arguments
    // and waits until the test lets it end.
    void installBlockingTools()
    {
        // The empty for loop leaves the last argument in $last, which is the link in these tests.
        // Appending with >> keeps the lines of two processes that run at once.
        installStandInYtdlp("#!/bin/sh\n"
                            "for last; do :; done\n"
                            "echo \"$last\" >> '"
                            + path(QStringLiteral("calls")).toUtf8()
                            + "'\n"
                              "while [ ! -e '"
                            + path(QStringLiteral("release")).toUtf8()
                            + "' ]; do sleep 0.02; done\n" + standInSavesAFile);
    }
    QStringList calls() const
    {
        // Each line ends in a newline, so a plain split would add an empty last part and count one
        // call too many.
        return QString::fromUtf8(readFile(path(QStringLiteral("calls"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The script asks only whether the file exists, so it can be empty. It also stays there, so a
    // download that starts later runs straight through.
    void release() { writeFile(path(QStringLiteral("release")), {}); }

    static int downloading(const Store &store)
    {
        return static_cast<int>(
            std::count_if(store.list().items().cbegin(), store.list().items().cend(),
                          [](const Item &i) { return i.state == Item::State::downloading; }));
    }
};

TEST_F(StoreTest, RestoresUnfinishedEntriesAsPausedAndStartsNothing)
{
    const QList<Item> saved{entry(Item::State::downloading, QStringLiteral("a")),
                            entry(Item::State::queued, QStringLiteral("b")),
                            entry(Item::State::done, QStringLiteral("c")),
                            entry(Item::State::failed, QStringLiteral("d"))};
    writeFile(listFile(), ListFile::encode(saved));
    installBlockingTools();

    auto store = makeStore();
    ASSERT_EQ(store->list().items().size(), 4);
    // Rows 0 and 1 were downloading and queued. The done and failed rows below must come back
    // unchanged, with their "was ..." details.
    for (int i : {0, 1}) {
        EXPECT_EQ(store->list().items()[i].state, Item::State::paused);
        EXPECT_EQ(store->list().items()[i].detail,
                  QStringLiteral("Paused — press ▶︎ to resume"));
    }
    EXPECT_EQ(store->list().items()[2], saved[2]);
    EXPECT_EQ(store->list().items()[3], saved[3]);
    EXPECT_EQ(store->list().activeCount(), 0);
    // A process started by mistake would need a moment to write its line, so checking at once
    // could miss it.
    QTest::qWait(200);
    EXPECT_TRUE(calls().isEmpty());
    // Not written back until the next save.
    EXPECT_EQ(readFile(listFile()), ListFile::encode(saved));
    EXPECT_EQ(store->list().saveURL(), listFile());
}

TEST_F(StoreTest, RestoringAListWithAHugeTitleCutsItsTexts)
{
    // An earlier version saved a page's title and error of any length.
    Item saved = entry(Item::State::failed, QStringLiteral("a"));
    saved.title = QString(10'000'000, u'T');
    saved.detail = QString(10'000'000, u'E');
    saved.thumbnail = QStringLiteral("https://i/") + QString(1'000'000, u'p');
    writeFile(listFile(), ListFile::encode({saved}));
    auto store = makeStore();
    ASSERT_EQ(store->list().items().size(), 1);
    const Item &item = store->list().items()[0];
    // The ellipsis counts towards the limit: maxLength - 1 letters and one U+2026 make exactly
    // maxLength characters.
    EXPECT_EQ(item.title, QString(OutsideText::maxLength - 1, u'T') + QChar(0x2026));
    EXPECT_EQ(item.detail, QString(OutsideText::maxLength - 1, u'E') + QChar(0x2026));
    // The overlong thumbnail address is dropped, not cut, as a shortened address would no longer
    // lead to the same picture.
    EXPECT_FALSE(item.thumbnail);
    store->list().save();
    store->list().waitForSaves();
    // The file held over 21 million bytes before. The bound also depends on maxLength: at 1000,
    // title and detail alone would take 2 * (999 + 3) = 2004 bytes, as the ellipsis is three bytes
    // in UTF-8.
    EXPECT_LT(readFile(listFile()).size(), 2000);
}

TEST_F(StoreTest, KeepsARejectedListBesideInsteadOfOverwritingIt)
{
    // Quality names are matched with their case, so "P720" spoils the whole list. The garbage
    // needs its length of 12 spelled out, because it contains NUL bytes that would otherwise end
    // it early.
    const struct {
        const char *why;
        QByteArray contents;
    } cases[] = {
        {"truncated", ListFile::encode({entry(Item::State::done, QStringLiteral("a"))}).chopped(9)},
        {"not an array", "{\"items\":[]}"},
        {"names P720", ListFile::encode({entry(Item::State::done, QStringLiteral("a"))})
                           .replace("\"p720\"", "\"P720\"")},
        {"binary garbage", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\xff\xd8", 12)},
    };
    for (const auto &[why, contents] : cases) {
        SCOPED_TRACE(why);
        // An older rejected file is already there, so the move has to replace it and not fail
        // because the name is taken.
        writeFile(listFile() + QStringLiteral(".rejected"), "an older rejected list");
        writeFile(listFile(), contents);
        auto store = makeStore();
        EXPECT_TRUE(store->list().items().isEmpty());
        store->list().save();
        // Moving again here would put the "[]" of the first save over the user's rejected list.
        store->list().save(); // only the first save moves the file aside
        store->list().waitForSaves();
        EXPECT_EQ(readFile(listFile() + QStringLiteral(".rejected")), contents);
        EXPECT_EQ(readFile(listFile()), "[]");
    }
}

// Read on a worker while the window is built: the entries arrive through the event loop, an
// entry added before then stays in front of them, and no save writes over the file before the
// list was read, whether the save is asked for early or the application ends at once.
TEST_F(StoreTest, ABackgroundRestoreKeepsTheEntriesAddedBeforeItEnds)
{
    QList<Item> saved;
    for (int i = 0; i < 300; ++i)
        saved.append(entry(i == 7 ? Item::State::downloading : Item::State::done,
                           QStringLiteral("saved%1").arg(i)));
    const QByteArray file = ListFile::encode(saved);
    restoreInBackground = true;
    for (const bool endAtOnce : {false, true}) {
        SCOPED_TRACE(endAtOnce ? "ending at once" : "through the event loop");
        writeFile(listFile(), file);
        auto store = makeStore();
        ItemList &list = store->list();
        QSignalSpy resets(&list, &ItemList::itemsReset);
        EXPECT_FALSE(list.isRestored());
        EXPECT_TRUE(list.items().isEmpty());
        list.insertItem(0, entry(Item::State::done, QStringLiteral("new")));
        list.save();
        if (endAtOnce) {
            list.waitForSaves();
        } else {
            EXPECT_EQ(readFile(listFile()), file);
            ASSERT_TRUE(QTest::qWaitFor([&] { return list.isRestored(); }, 5000));
            EXPECT_EQ(resets.size(), 1);
            list.waitForSaves();
        }
        ASSERT_EQ(list.items().size(), 301);
        EXPECT_EQ(list.items()[0].title, QStringLiteral("new"));
        EXPECT_EQ(list.items()[1], saved[0]);
        EXPECT_EQ(list.items()[8].state, Item::State::paused);
        EXPECT_EQ(*list.index(saved[299].id), 300);
        const auto written = ListFile::decode(readFile(listFile()));
        ASSERT_TRUE(written);
        EXPECT_EQ(*written, list.items());
    }
}

// Held, a restore that has ended keeps its entries until it is let go: the window's first
// picture comes first. A save, or waiting for the saves, takes them regardless.
TEST_F(StoreTest, HeldRestoredEntriesArriveWhenLetGo)
{
    const QList<Item> saved{entry(Item::State::done, QStringLiteral("a")),
                            entry(Item::State::failed, QStringLiteral("b"))};
    restoreInBackground = true;
    enum class Then { letGo, save, waitForSaves };
    for (const Then then : {Then::letGo, Then::save, Then::waitForSaves}) {
        SCOPED_TRACE(static_cast<int>(then));
        writeFile(listFile(), ListFile::encode(saved));
        auto store = makeStore();
        store->list().holdRestoredEntries(true);
        QTest::qWait(300); // the worker is done long before
        EXPECT_FALSE(store->list().isRestored());
        switch (then) {
        case Then::letGo: store->list().holdRestoredEntries(false); break;
        case Then::save: store->list().save(); break;
        case Then::waitForSaves: store->list().waitForSaves(); break;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return store->list().isRestored(); }, 5000));
        EXPECT_EQ(store->list().items(), saved);
    }
}

// With no list yet, as at the very first start, there is nothing to read: the list is empty at
// once, so the window's first picture says so rather than wait.
TEST_F(StoreTest, ABackgroundRestoreWithoutAFileIsDoneAtOnce)
{
    restoreInBackground = true;
    auto store = makeStore();
    EXPECT_TRUE(store->list().isRestored());
    EXPECT_TRUE(store->list().items().isEmpty());
}

// A list that can't be read is set aside by the first save after the worker gave up on it.
TEST_F(StoreTest, ABackgroundRestoreOfARejectedListKeepsItBeside)
{
    restoreInBackground = true;
    writeFile(listFile(), "[{\"broken\"");
    auto store = makeStore();
    store->list().save();
    store->list().waitForSaves();
    EXPECT_TRUE(store->list().isRestored());
    EXPECT_EQ(readFile(listFile() + QStringLiteral(".rejected")), "[{\"broken\"");
    EXPECT_EQ(readFile(listFile()), "[]");
}

TEST_F(StoreTest, AGoodListIsNeverMovedAside)
{
    writeFile(listFile(), ListFile::encode({entry(Item::State::done, QStringLiteral("a"))}));
    auto store = makeStore();
    store->list().save();
    store->list().waitForSaves();
    EXPECT_FALSE(QFile::exists(listFile() + QStringLiteral(".rejected")));
    EXPECT_EQ(ListFile::decode(readFile(listFile()))->size(), 1);
}

TEST_F(StoreTest, AnUnwritableSupportFolderKeepsTheListInMemory)
{
    // A file where the data folder should be: nothing can be created below it, even by root.
    writeFile(path(QStringLiteral("blocker")), "a file, not a folder");
    StoreContext context;
    context.dataDir = path(QStringLiteral("blocker/Nubito"));
    context.preferences = preferences.get();
    context.autoUpdateEngine = false;
    Store store(std::move(context));
    hideSystemTools(); // no yt-dlp: the entry fails at once instead of running
    store.linkIntake().setLink(QStringLiteral("https://example.com/v"));
    store.download(Quality::p720, false);
    // Must return even though no save can succeed below a plain file. The entry is then still in
    // the list, with the error of the missing engine as its detail.
    store.list().waitForSaves();
    ASSERT_EQ(store.list().items().size(), 1);
    EXPECT_EQ(store.list().items()[0].state, Item::State::failed);
    EXPECT_EQ(store.list().items()[0].detail,
              QStringLiteral("The download engine isn't installed yet. "
                             "Wait for setup to finish, then try again."));
}

TEST_F(StoreTest, QueueStartsTheOldestTwoAndTheThirdWhenOneEnds)
{
    installBlockingTools();
    auto store = makeStore();
    for (const char *name : {"first", "second", "third"}) {
        // download() takes the link from the intake, so the link has to be set anew before each
        // call.
        store->linkIntake().setLink(QStringLiteral("https://example.com/") + QLatin1String(name));
        store->download(Quality::p720, false);
    }
    ASSERT_EQ(store->list().items().size(), 3);
    EXPECT_EQ(store->list().items()[0].title,
              QStringLiteral("https://example.com/third")); // newest first
    ASSERT_TRUE(waitUntil([&] { return calls().size() == 2; }));
    // The two processes note their calls in either order; the entries say which started.
    QStringList started = calls();
    started.sort();
    EXPECT_EQ(started, (QStringList{QStringLiteral("https://example.com/first"),
                                    QStringLiteral("https://example.com/second")}));
    // New entries go in at row 0, so the rows run third, second, first: the two oldest are rows 2
    // and 1, and row 0 waits.
    EXPECT_EQ(downloading(*store), 2);
    EXPECT_EQ(store->list().items()[1].state, Item::State::downloading);
    EXPECT_EQ(store->list().items()[2].state, Item::State::downloading);
    EXPECT_EQ(store->list().items()[0].state, Item::State::queued);
    EXPECT_EQ(store->list().items()[0].detail, QStringLiteral("Waiting…"));
    // The badge counts waiting entries too: two running and one queued make 3. Once nothing is
    // active it gets no number at all, instead of a 0.
    EXPECT_EQ(badge.counts.last(), 3);

    release();
    ASSERT_TRUE(waitUntil([&] { return calls().size() == 3; }));
    EXPECT_EQ(calls().last(), QStringLiteral("https://example.com/third"));
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    EXPECT_EQ(badge.counts.last(), std::nullopt);
    for (const Item &item : store->list().items()) {
        EXPECT_EQ(item.state, Item::State::done);
        EXPECT_TRUE(item.detail.startsWith(QStringLiteral("Finished · ")))
            << item.detail.toStdString();
    }
    // No save() is called in this test, so the file checked below comes from the saves that the
    // store starts by itself.
    store->list().waitForSaves();
    const auto saved = ListFile::decode(readFile(listFile()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, store->list().items());
}

TEST_F(StoreTest, AnnouncesEachRowThatChanges)
{
    installBlockingTools();
    auto store = makeStore();
    QList<int> inserted;
    QList<int> changed;
    QObject::connect(&store->list(), &ItemList::itemInserted,
                     [&](int row) { inserted.append(row); });
    QObject::connect(&store->list(), &ItemList::itemChanged, [&](int row) { changed.append(row); });
    for (const char *name : {"a", "b", "c"}) {
        store->linkIntake().setLink(QStringLiteral("https://example.com/") + QLatin1String(name));
        store->download(Quality::p720, false);
    }
    // Each new entry is announced at row 0 and pushes the earlier ones down, hence three zeros and
    // not 0, 1, 2.
    EXPECT_EQ(inserted, (QList<int>{0, 0, 0}));
    // Adding and starting the downloads may have announced changes already; they must not count
    // towards the progress line.
    changed.clear();
    // The line goes straight to the handler with the id of row 2, which is "a", the oldest entry
    // and one of the two running. The scripts are still held, so they send nothing that could add
    // rows.
    store->downloads().handle(QStringLiteral("PROG| 10.0%|1MiB/s|00:01|NA|NA|x.part"),
                              store->list().items()[2].id);
    EXPECT_EQ(changed, QList<int>{2}) << "one progress line repaints one row";
    release();
    // Lets the waiting scripts end before the store is destroyed.
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
}

// The computer is kept awake while entries run, and let go when none does.
#include "Fixtures.h"

#include "model/KeepAwake.h"

// The sandbox's awake object records what it is told: holding is the reason now in force, if there
// is one, and calls is the log of requests. The helpers poll it, since entries start and end in
// their own time.
class KeepAwakeTest : public Sandbox {
protected:
    // Relies on a new entry being put first in the list, so the first item is the one just added.
    QUuid download(Store &store, const QString &name)
    {
        store.linkIntake().setLink(QStringLiteral("https://example.com/") + name);
        store.download(Quality::p720, false);
        return store.list().items().first().id;
    }
    bool holdsFor(const char *reason)
    {
        return waitUntil([&] { return awake.holding == QLatin1String(reason); });
    }
    // Nothing is held before the first entry starts either. Asking for at least one call keeps
    // that state from passing as a release.
    bool letGo()
    {
        return waitUntil([&] { return !awake.holding && !awake.calls.isEmpty(); });
    }
};

TEST_F(KeepAwakeTest, HeldWhileEntriesRunAndLetGoWhenNoneDoesOrTheSwitchIsOff)
{
    hideSystemTools();
    installHeldYtdlp();
    auto store = makeStore();
    const QUuid a = download(*store, QStringLiteral("a"));
    EXPECT_TRUE(holdsFor("Downloading 1 entry"));
    const QUuid b = download(*store, QStringLiteral("b"));
    EXPECT_TRUE(holdsFor("Downloading 2 entries"));

    preferences->setKeepAwake(false);
    EXPECT_TRUE(letGo()) << awake.calls.join(QLatin1Char('\n')).toStdString();
    preferences->setKeepAwake(true);
    EXPECT_TRUE(holdsFor("Downloading 2 entries"));

    // Pausing one of the two entries changes the reason without letting go, and resuming it brings
    // the count back to two.
    store->list().pause(a);
    EXPECT_TRUE(holdsFor("Downloading 1 entry"));
    store->list().resume(a);
    EXPECT_TRUE(holdsFor("Downloading 2 entries"));
    // Quitting pauses what runs: nothing is held any more.
    store->list().pauseForQuit();
    EXPECT_TRUE(letGo());
    // The runs must be over before the store is destroyed at the end of the test.
    EXPECT_TRUE(waitUntil([&] { return store->list().runsEnded(); }));
    Q_UNUSED(b);
}

TEST_F(KeepAwakeTest, OneEntryEndingAsTheNextStartsNeverLetsGoAndEndingDoes)
{
    hideSystemTools();
    installHeldYtdlp();
    // With one place, the second entry starts only when the first has ended. In that gap a count
    // of zero could slip through and cause a release.
    preferences->setConcurrentEntries(1);
    auto store = makeStore();
    download(*store, QStringLiteral("fails"));
    const QUuid next = download(*store, QStringLiteral("next"));
    ASSERT_TRUE(waitUntil([&] {
        const Item *entry = store->list().item(next);
        return entry && entry->state == Item::State::downloading;
    }));
    EXPECT_TRUE(holdsFor("Downloading 1 entry"));
    EXPECT_FALSE(awake.calls.contains(QStringLiteral("release")))
        << awake.calls.join(QLatin1Char('\n')).toStdString();

    // The store goes while the entry runs, as when Nubito ends.
    store.reset();
    // value() gives an empty string for an index out of range, so an empty log fails the
    // comparison instead of crashing.
    EXPECT_EQ(awake.calls.value(awake.calls.size() - 1), QStringLiteral("release"));
    waitForChildProcesses();
}

TEST(KeepAwake, TheReasonSaysWhatRuns)
{
    // Covers singular and plural for each kind. When both kinds run they are added up, so 1 and 1
    // give 2 entries.
    const struct {
        int downloads, conversions;
        const char *reason;
    } cases[] = {
        {1, 0, "Downloading 1 entry"},
        {3, 0, "Downloading 3 entries"},
        {0, 1, "Converting 1 file"},
        {0, 2, "Converting 2 files"},
        {1, 1, "Downloading and converting 2 entries"},
    };
    for (const auto &[downloads, conversions, reason] : cases)
        EXPECT_EQ(KeepAwake::reason(downloads, conversions), QLatin1String(reason));
}

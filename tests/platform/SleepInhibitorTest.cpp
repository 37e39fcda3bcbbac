// Keeping the computer awake, on private session and system buses with stand-ins for the
// desktop portal, logind and the screen saver.
#include "Fixtures.h"
#include "InhibitPortal.h"
#include "PrivateBus.h"

#include "platform/SleepInhibitor.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// org.freedesktop.login1.Manager: each lock is a pipe whose far end Nubito holds; the lock
// is let go when every copy of that end is closed.
class LogindStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    struct Lock {
        QStringList arguments;
        int readEnd;
    };
    QList<Lock> locks;
    ~LogindStandIn() override
    {
        for (const Lock &lock : std::as_const(locks))
            ::close(lock.readEnd);
    }
    // Locks are numbered from 0 in the order of the Inhibit calls.
    bool held(qsizetype i) const
    {
        // Nothing is ever written to the pipe and the timeout is zero, so poll returns 0 while the
        // far end is open. Once its last copy is closed, poll returns 1, because a hang-up is
        // reported even when only POLLIN was asked for.
        pollfd watched{locks.at(i).readEnd, POLLIN, 0};
        return ::poll(&watched, 1, 0) == 0; // a closed far end reads as hung up
    }

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode)
    {
        int ends[2];
        // Close-on-exec keeps both ends out of programs started later; an inherited copy of the
        // far end would keep the lock held after Nubito had closed its own.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return {};
        locks.append({{what, who, why, mode}, ends[0]});
        // Since the wrapper duplicates the descriptor, the original is closed straight after. Left
        // open, it would make held() true for ever.
        const QDBusUnixFileDescriptor handed(ends[1]); // a copy of its own
        ::close(ends[1]);
        return handed;
    }
};

// org.freedesktop.ScreenSaver: cookies handed out and given back.
class ScreenSaverStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QList<QStringList> inhibited;
    QList<uint> uninhibited;
public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &reason)
    {
        inhibited.append({application, reason});
        // The count is taken after appending, so the first cookie is 701 and the second 702.
        return 700 + static_cast<uint>(inhibited.size());
    }
    void UnInhibit(uint cookie) { uninhibited.append(cookie); }
};

} // namespace

class SleepInhibitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running.
        if (session.address().isEmpty() || system.address().isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        sessionServices = session.connect(QStringLiteral("session-services"));
        systemServices = system.connect(QStringLiteral("system-services"));
    }

    void offerPortal()
    {
        ASSERT_TRUE(
            sessionServices.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        ASSERT_TRUE(
            sessionServices.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                           &portal, QDBusConnection::ExportAllSlots));
    }
    void offerLogind()
    {
        ASSERT_TRUE(systemServices.registerService(QStringLiteral("org.freedesktop.login1")));
        ASSERT_TRUE(systemServices.registerObject(QStringLiteral("/org/freedesktop/login1"),
                                                  &logind, QDBusConnection::ExportAllSlots));
    }
    void offerScreenSaver()
    {
        ASSERT_TRUE(sessionServices.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        ASSERT_TRUE(sessionServices.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                   &screenSaver, QDBusConnection::ExportAllSlots));
    }

    // The timeout is how long an unanswered call is waited for before the next way is tried. The
    // long default keeps it out of tests that aren't about it.
    std::unique_ptr<SleepInhibitor> inhibitor(std::chrono::milliseconds timeout = 10s)
    {
        return std::make_unique<SleepInhibitor>(session.connect(QStringLiteral("nubito")),
                                                system.connect(QStringLiteral("nubito")), timeout);
    }

    // Waits until the inhibitor has its answer, whichever it is.
    static bool settled(SleepInhibitor &inhibitor, SleepInhibitor::Way way)
    {
        return waitUntil([&] { return inhibitor.holding() == way; }, 10000);
    }

    PrivateBus session;
    PrivateBus system;
    // A QDBusConnection can't be made without a name, so these stay unconnected until SetUp
    // replaces them.
    QDBusConnection sessionServices{QString()};
    QDBusConnection systemServices{QString()};
    InhibitPortal portal;
    LogindStandIn logind;
    ScreenSaverStandIn screenSaver;
};

TEST_F(SleepInhibitorTest, ThePortalComesFirstAndANewReasonReplacesTheOldHold)
{
    offerPortal();
    offerLogind();
    offerScreenSaver();
    auto awake = inhibitor();
    awake->hold(QStringLiteral("Downloading 1 entry"));
    ASSERT_TRUE(settled(*awake, SleepInhibitor::Way::portal));
    ASSERT_EQ(portal.calls.size(), 1);
    EXPECT_EQ(portal.calls[0].window, QString());
    EXPECT_EQ(portal.calls[0].flags, 4u | 8u) << "suspend and idle, not log-out";
    EXPECT_EQ(portal.calls[0].reason, QStringLiteral("Downloading 1 entry"));

    // Had this repeat been sent, the count of calls below would be 3 and not 2.
    awake->hold(QStringLiteral("Downloading 1 entry")); // the same: nothing asked
    awake->hold(QStringLiteral("Downloading 2 entries"));
    // The first request is closed only after the second is granted, so seeing it closed means that
    // both steps are done and the computer was never free to sleep in between.
    ASSERT_TRUE(waitUntil([&] { return portal.requests.closed.size() == 1; }));
    ASSERT_EQ(portal.calls.size(), 2);
    EXPECT_EQ(portal.calls[1].reason, QStringLiteral("Downloading 2 entries"));
    EXPECT_EQ(portal.requests.closed, QStringList{portal.calls[0].handle})
        << "the old hold goes once the new one is in place";

    awake->release();
    EXPECT_TRUE(waitUntil([&] { return portal.requests.closed.size() == 2; }));
    EXPECT_EQ(portal.requests.closed.value(1), portal.calls[1].handle);
    EXPECT_EQ(awake->holding(), SleepInhibitor::Way::none);

    // Ending lets go too.
    awake->hold(QStringLiteral("Converting 1 file"));
    // Waits for the call and then for its answer, so that the inhibitor really holds something
    // when it is destroyed.
    ASSERT_TRUE(waitUntil([&] { return portal.calls.size() == 3; }));
    ASSERT_TRUE(settled(*awake, SleepInhibitor::Way::portal));
    awake.reset();
    EXPECT_TRUE(waitUntil([&] { return portal.requests.closed.size() == 3; }));
    // Both were on offer throughout, yet with a working portal neither may be asked.
    EXPECT_TRUE(logind.locks.isEmpty());
    EXPECT_TRUE(screenSaver.inhibited.isEmpty());
}

TEST_F(SleepInhibitorTest, WithoutThePortalLogindsLockIsHeldUntilItsDescriptorCloses)
{
    offerLogind();
    offerScreenSaver();
    auto awake = inhibitor();
    awake->hold(QStringLiteral("Downloading 1 entry"));
    ASSERT_TRUE(settled(*awake, SleepInhibitor::Way::logind));
    ASSERT_EQ(logind.locks.size(), 1);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(logind.locks[0].arguments,
              (QStringList{QStringLiteral("sleep:idle"), QStringLiteral("Nubito"),
                           QStringLiteral("Downloading 1 entry"), QStringLiteral("block")}));
    // Time for a descriptor closed by mistake right after the reply to show up as a lost lock.
    QTest::qWait(50);
    EXPECT_TRUE(logind.held(0));

    awake->hold(QStringLiteral("Downloading 2 entries"));
    // The new lock is a second pipe; the first counts as let go only when the inhibitor has closed
    // its descriptor.
    ASSERT_TRUE(waitUntil([&] { return logind.locks.size() == 2 && !logind.held(0); }));
    EXPECT_TRUE(logind.held(1));

    awake->release();
    EXPECT_TRUE(waitUntil([&] { return !logind.held(1); }));

    awake->hold(QStringLiteral("Downloading 1 entry"));
    ASSERT_TRUE(waitUntil([&] { return logind.locks.size() == 3; }));
    ASSERT_TRUE(settled(*awake, SleepInhibitor::Way::logind));
    awake.reset();
    EXPECT_TRUE(waitUntil([&] { return !logind.held(2); })) << "ending lets go";
    EXPECT_TRUE(screenSaver.inhibited.isEmpty());
}

TEST_F(SleepInhibitorTest, WithNeitherTheScreenSaverHoldsAndGetsItsCookieBack)
{
    offerScreenSaver();
    auto awake = inhibitor();
    awake->hold(QStringLiteral("Converting 2 files"));
    ASSERT_TRUE(settled(*awake, SleepInhibitor::Way::screenSaver));
    const QList<QStringList> asked{
        {QStringLiteral("Nubito"), QStringLiteral("Converting 2 files")}};
    EXPECT_EQ(screenSaver.inhibited, asked);
    awake->release();
    EXPECT_TRUE(waitUntil([&] { return screenSaver.uninhibited.size() == 1; }));
    // Exactly the cookie handed out for the first call, 700 + 1, and given back once.
    EXPECT_EQ(screenSaver.uninhibited, QList<uint>{701});
}

TEST_F(SleepInhibitorTest, WhereNoneAnswersNothingBreaksAndNothingWaits)
{
    // No service at all: asked and told no, one after the other, and nothing is held.
    auto awake = inhibitor();
    // An inhibitor that holds nothing reports Way::none anyway, so it is the signal that shows
    // when all ways have been tried.
    QSignalSpy settledOnce(awake.get(), &SleepInhibitor::settled);
    awake->hold(QStringLiteral("Downloading 1 entry"));
    ASSERT_TRUE(waitUntil([&] { return settledOnce.size() == 1; }));
    EXPECT_EQ(awake->holding(), SleepInhibitor::Way::none);
    // Letting go with nothing held has to be harmless.
    awake->release();
    awake.reset();

    // A portal that never answers: the call returns at once, and once the wait is over the
    // next way holds.
    offerPortal();
    offerScreenSaver();
    // The portal now takes calls but keeps its replies back, which, unlike a missing service,
    // brings no error to react to.
    portal.answers = false;
    awake = inhibitor(300ms);
    QElapsedTimer clock;
    clock.start();
    awake->hold(QStringLiteral("Downloading 1 entry"));
    // Well under the 300 ms timeout, so a hold() that sat out the wait would fail here.
    EXPECT_LT(clock.elapsed(), 200) << "holding waits for no answer";
    // The portal is served by this thread, and no events have run since hold(), so it can't have
    // seen the call yet.
    EXPECT_TRUE(portal.calls.isEmpty()) << "the call was still on its way";
    ASSERT_TRUE(settled(*awake, SleepInhibitor::Way::screenSaver));
    EXPECT_EQ(portal.calls.size(), 1);
    awake->release();
    EXPECT_TRUE(waitUntil([&] { return screenSaver.uninhibited.size() == 1; }));
}

TEST_F(SleepInhibitorTest, AHoldGrantedAfterNothingRunsAnyMoreIsLetGoAtOnce)
{
    offerPortal();
    portal.answers = false;
    auto awake = inhibitor();
    awake->hold(QStringLiteral("Downloading 1 entry"));
    // The request must have reached the portal before the release; otherwise there would be no
    // late grant to test.
    ASSERT_TRUE(waitUntil([&] { return portal.waiting.size() == 1; }));
    awake->release();
    // The grant arrives when nothing is wanted any more, so the inhibitor has to close that
    // request itself, or the computer would be kept awake with nobody left to let go.
    portal.answerWaiting(sessionServices);
    EXPECT_TRUE(waitUntil([&] { return portal.requests.closed.size() == 1; }));
    EXPECT_EQ(portal.requests.closed, QStringList{portal.calls[0].handle});
    EXPECT_EQ(awake->holding(), SleepInhibitor::Way::none);
    // Leaves time for a stray second call to arrive before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(portal.calls.size(), 1) << "nothing asked again";
}

#include "SleepInhibitorTest.moc"

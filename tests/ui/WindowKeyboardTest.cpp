// The main window worked with the keyboard alone, keys delivered as the desktop delivers them:
// one rule for Return and Space whatever the desktop's theme, and every Tab stop seen and named.
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace {

Item finished(const QString &title)
{
    Item item;
    item.url = QStringLiteral("https://example.com/watch?v=") + title;
    item.title = title;
    item.state = Item::State::done;
    item.quality = Quality::p720;
    item.folder = QStringLiteral("/nowhere");
    return item;
}

} // namespace

TEST_F(WindowTest, ReturnPressesTheDefaultButtonAndSpaceTheFocusedControl)
{
    ASSERT_TRUE(useSystemTools());
    // Downloads fail at once: only their entries count here. The conversions use ffmpeg.
    writeScript(binDir() + QStringLiteral("/yt-dlp"), "#!/bin/sh\nexit 1\n");
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWindow *keys = window->windowHandle();
    const auto entries = [&] { return store->list().items().size(); };
    const QString link = QStringLiteral("https://example.com/watch?v=keys");

    // Return on the menu and on the box downloads; neither opens nor ticks.
    auto *format = find<QComboBox>(QStringLiteral("format"));
    auto *subtitles = find<QCheckBox>(QStringLiteral("subtitles"));
    for (QWidget *control : {static_cast<QWidget *>(format), static_cast<QWidget *>(subtitles),
                             static_cast<QWidget *>(find<QLineEdit>(QStringLiteral("link")))}) {
        SCOPED_TRACE(control->objectName().toStdString());
        store->linkIntake().setLink(link);
        control->setFocus(Qt::TabFocusReason);
        const auto before = entries();
        QTest::keyClick(keys, Qt::Key_Return);
        EXPECT_EQ(entries(), before + 1) << "Return pressed Download";
        EXPECT_FALSE(format->view()->isVisible());
        EXPECT_FALSE(subtitles->isChecked());
    }

    // Space ticks the box and opens the menu.
    store->linkIntake().setLink(link);
    subtitles->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_TRUE(preferences->subtitles());
    format->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return format->view()->isVisible(); }, 2000));
    format->hidePopup();

    // In file mode Return converts from the menu and the boxes.
    store->linkIntake().setLink(QString());
    const QString song = mediaFile(QStringLiteral("song.m4a"), Media::audio(1.0));
    ASSERT_TRUE(content().drop({QUrl::fromLocalFile(song)}));
    ASSERT_TRUE(probed());
    auto *convert = find<QPushButton>(QStringLiteral("convert"));
    for (const char *name : {"fileFormat", "evenLoudness", "trim"}) {
        SCOPED_TRACE(name);
        if (store->fileIntake().files().isEmpty()) { // each conversion takes the files away
            ASSERT_TRUE(content().drop({QUrl::fromLocalFile(song)}));
        }
        ASSERT_TRUE(waitUntil([&] { return convert->isEnabled(); }, 20000));
        auto *control = find<QWidget>(QString::fromLatin1(name));
        control->setFocus(Qt::TabFocusReason);
        const auto before = entries();
        QTest::keyClick(keys, Qt::Key_Return);
        EXPECT_EQ(entries(), before + 1) << "Return pressed Convert";
        EXPECT_FALSE(preferences->evenLoudness());
        EXPECT_FALSE(store->fileIntake().trimming());
    }
}

TEST_F(WindowTest, TheKeyboardWalksTheMainWindowInFull)
{
    ASSERT_TRUE(useSystemTools());
    writeList({finished(QStringLiteral("Done"))});
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    store->linkIntake().setLink(QStringLiteral("https://example.com/watch?v=walk"));
    QApplication::processEvents();
    QStringList order;
    EXPECT_EQ(tabStopFaults(*window, &order), QStringList());
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("Link"), QStringLiteral("Clear"), QStringLiteral("Paste"),
                           QStringLiteral("Choose File…"), QStringLiteral("Format"),
                           QStringLiteral("Subtitles"), QStringLiteral("Download"),
                           QStringLiteral("Trim"), QStringLiteral("Downloads and conversions"),
                           QStringLiteral("Change…"), QStringLiteral("Clear Finished")}));

    // Clearing the finished entries leaves the keyboard beside the button that went.
    auto *clearFinished = find<QPushButton>(QStringLiteral("clearFinished"));
    clearFinished->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    EXPECT_FALSE(clearFinished->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(QStringLiteral("changeFolder")));
}

// Under GNOME's theme Qt lets Return press, tick and open whatever has the keyboard; the rule
// above holds there too. The same test runs again with that theme, on a display of its own.
TEST(KeyboardUnderGnome, ReturnPressesTheDefaultButtonAndSpaceTheFocusedControl)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is needed for the desktop theme";
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("gtk3"))
        GTEST_SKIP() << "already under the theme";
    QProcess display;
    display.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    waitUntil(
        [&] {
            number += display.readAllStandardOutput();
            return number.contains('\n') || display.state() == QProcess::NotRunning;
        },
        10000);
    ASSERT_TRUE(number.contains('\n')) << "Xvfb did not start";

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    // No bus, and none autolaunched: libdbus would fork dbus-launch from a threaded process,
    // whose child can hang before it execs under the sanitizers.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/nubito-tests-bus"));
    // GTK, which the theme starts, keeps its own allocations to the end: not Nubito's leaks.
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral(
            "--gtest_filter=WindowTest.ReturnPressesTheDefaultButtonAndSpaceTheFocusedControl")});
    EXPECT_TRUE(waitUntil([&] { return run.state() == QProcess::NotRunning; }, 120000));
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    display.terminate();
    display.waitForFinished(5000);
}

// The setup banner's "Try Again" is the stop above the link field, where it is drawn.
TEST_F(WindowTest, TryAgainIsTheTabStopAboveTheLinkField)
{
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(waitUntil([&] { return engine->error().has_value(); }, 20000));
    auto *link = find<QLineEdit>(QStringLiteral("link"));
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    auto *retry = find<QPushButton>(QStringLiteral("setupRetry"));
    EXPECT_EQ(QApplication::focusWidget(), retry);
    EXPECT_TRUE(retry->isVisible());
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), link);
}

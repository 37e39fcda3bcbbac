/*
 * Shows an AboutView and checks its texts, links, icon, accessible names and layout, finding the
 * parts by their object names. The tests that look at geometry or accessibility show the view and
 * run the event loop once first, so that the layout has been worked out. named() and texts() are
 * the shared lookups; the version test needs no view at all.
 */
#include "Fixtures.h"

#include "BuildConfig.h"
#include "ui/AboutView.h"
#include "ui/WebLink.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

namespace {

// ADD_FAILURE marks the test as failed without stopping it, so the null pointer still goes back to
// the caller.
QLabel *named(QWidget &root, const QString &name)
{
    auto *label = root.findChild<QLabel *>(name);
    if (!label)
        ADD_FAILURE() << "no label " << name.toStdString();
    return label;
}

// The search goes through the whole tree below root, so a label nested in a row or a column is
// found too.
QStringList texts(QWidget &root)
{
    QStringList result;
    const auto labels = root.findChildren<QLabel *>();
    for (const QLabel *label : labels)
        result.append(label->text());
    return result;
}

} // namespace

TEST(AboutView, PresentsNubitoItsVersionAndWhatItIsBuiltOn)
{
    AboutView view;
    view.show();
    QApplication::processEvents();

    EXPECT_EQ(view.width(), AboutView::contentWidth + 2 * AboutView::padding);
    const QLabel *icon = named(view, QStringLiteral("appIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(112, 112));
    const QImage picture = icon->pixmap().toImage();
    ASSERT_FALSE(picture.isNull()) << "Nubito's own icon is bundled";
    // A picture can be loaded and still be fully transparent; an opaque or half-opaque pixel in
    // the middle shows that something is drawn.
    EXPECT_GT(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 0);

    EXPECT_EQ(named(view, QStringLiteral("appName"))->text(), QStringLiteral("Nubito"));
    EXPECT_EQ(named(view, QStringLiteral("versionLine"))->text(),
              QStringLiteral("Version ") + QLatin1String(BuildConfig::version));
    const QStringList shown = texts(view);
    for (const QString &expected :
         {QStringLiteral("Save and convert video and audio on your computer."),
          QStringLiteral("Free to use and share."),
          QStringLiteral("Built on free, open-source tools:"),
          QStringLiteral("Not affiliated with YouTube or Google. Please only download videos you "
                         "have permission to save.")})
        EXPECT_TRUE(shown.contains(expected)) << expected.toStdString();
    EXPECT_TRUE(shown.contains(
        QStringLiteral("From your computer: drop in a video or audio file to extract the sound, "
                       "change its format, trim it, even out its loudness, or make a video "
                       "smaller.")));

    const QUrl site(QString::fromUtf8(BuildConfig::siteUrl));
    const auto *siteLink = view.findChild<WebLink *>(QStringLiteral("siteLink"));
    ASSERT_TRUE(siteLink);
    // The link shows just the host, while its target keeps the whole address.
    EXPECT_EQ(siteLink->text(), site.host());
    EXPECT_EQ(siteLink->url(), site);
    // The object name is built from the project's, as in "link-yt-dlp", so renaming either one in
    // the view breaks this lookup.
    for (const char *project : {"yt-dlp", "FFmpeg", "Deno"}) {
        const auto *link =
            view.findChild<WebLink *>(QStringLiteral("link-") + QLatin1String(project));
        ASSERT_TRUE(link) << project;
        EXPECT_EQ(link->url().scheme(), QStringLiteral("https")) << project;
    }
    saveScreenshot(view, QStringLiteral("about"));
}

// What a screen reader finds: the links named by their titles, the icon (a picture that only
// decorates) unnamed.
TEST(AboutView, EveryControlHasAnAccessibleName)
{
    AboutView view;
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(accessibilityFaults(view), QStringList());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(named(view, QStringLiteral("appIcon")))->role(),
              QAccessible::Graphic);
}

TEST(AboutView, LongSentencesWrapWithinTheWidthAndAreNeverCut)
{
    AboutView view;
    view.show();
    QApplication::processEvents();
    for (const char *name : {"fromTheWeb", "fromYourComputer", "affiliationNote"}) {
        QLabel *label = named(view, QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        // The width has to match first: heightForWidth() below is asked for contentWidth, and its
        // answer says nothing about a label of another width.
        EXPECT_EQ(label->width(), AboutView::contentWidth) << name;
        EXPECT_GE(label->height(), label->heightForWidth(AboutView::contentWidth)) << name;
        // More than one line of the font high, so the sentence did wrap.
        EXPECT_GT(label->height(), label->fontMetrics().height()) << name << " takes lines";
        EXPECT_TRUE(view.rect().contains(label->geometry())) << name;
    }
}

TEST(AboutView, WithoutAShortVersionItReadsOnePointZero)
{
    EXPECT_EQ(AboutView::version(QString()), QStringLiteral("1.0"));
    EXPECT_EQ(AboutView::version(QStringLiteral("2.3")), QStringLiteral("2.3"));
}

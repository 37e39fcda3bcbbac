/*
 * Checks the outline that TabShape draws and the behaviour of the FolderTabs widget built on real
 * Qt buttons. The shape test compares a path, element by element, with a list worked out by hand.
 * The widget tests go through make(), whose callbacks read and write the fixture's own fields, so
 * a test can see what the widget wrote and how often it built its content. A starting selection
 * has to be set before make(), and a later change made directly to the field has to be followed by
 * refresh().
 */
#include "Fixtures.h"

#include "ui/FolderTabs.h"

#include <QLabel>
#include <QPainterPath>

namespace {

using Element = QPainterPath::ElementType;

// One element as QPainterPath stores it. A curve takes three in a row: the first control point as
// CurveToElement, then the second control point and the end point as CurveToDataElement.
struct Point {
    Element type;
    QPointF at;
};

// QPainterPath keeps a quadratic curve as the cubic with the same shape.
QList<Point> quadratic(QPointF from, QPointF control, QPointF to)
{
    // Each cubic control point lies two thirds of the way from its end point to the quadratic's
    // control point. From (10, 27) over (10, 20) to (17, 20) this gives (10, 22.33) and (12.33,
    // 20), then the end (17, 20).
    return {{Element::CurveToElement, from + (control - from) * 2.0 / 3.0},
            {Element::CurveToDataElement, to + (control - to) * 2.0 / 3.0},
            {Element::CurveToDataElement, to}};
}

QList<Point> points(const QPainterPath &path)
{
    QList<Point> result;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto element = path.elementAt(i);
        result.append({element.type, QPointF(element.x, element.y)});
    }
    return result;
}

void expectSame(const QList<Point> &actual, const QList<Point> &expected)
{
    // The sizes have to agree before the loop, which indexes both lists by the same number. ASSERT
    // leaves just this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].type, expected[i].type) << "element " << i;
        EXPECT_NEAR(actual[i].at.x(), expected[i].at.x(), 1e-9) << "element " << i;
        EXPECT_NEAR(actual[i].at.y(), expected[i].at.y(), 1e-9) << "element " << i;
    }
}

} // namespace

TEST(TabShape, OutlinesATabWithRoundedTopCornersOfSeven)
{
    const QRectF rect(10, 20, 100, 30); // left 10, right 110, top 20, bottom 50
    // The open outline starts at the bottom left and runs clockwise, so its bottom edge is the one
    // left undrawn. The left side stops at 27, seven below the top, where the corner begins.
    QList<Point> open{{Element::MoveToElement, {10, 50}}, {Element::LineToElement, {10, 27}}};
    open += quadratic({10, 27}, {10, 20}, {17, 20});
    open.append({Element::LineToElement, {103, 20}});
    open += quadratic({103, 20}, {110, 20}, {110, 27});
    open.append({Element::LineToElement, {110, 50}});
    expectSame(points(TabShape{false}.path(rect)), open);

    QList<Point> closed = open;
    closed.append({Element::LineToElement, {10, 50}}); // the bottom edge
    expectSame(points(TabShape{true}.path(rect)), closed);
    // Half a unit above the bottom edge is still inside. The corner curve crosses its diagonal at
    // (11.75, 21.75), so (10.5, 20.5) is within the rectangle but beyond the curve.
    EXPECT_TRUE(TabShape{true}.path(rect).contains(QPointF(60, 49.5)));
    EXPECT_FALSE(TabShape{true}.path(rect).contains(QPointF(10.5, 20.5))) << "corner is cut";
}

class FolderTabsTest : public ::testing::Test {
protected:
    // Builds the widget over three tabs and shows it. The callbacks capture the fixture, so the
    // widget must not outlive it; a local in the test body is destroyed in time.
    std::unique_ptr<FolderTabs> make()
    {
        auto tabs = std::make_unique<FolderTabs>(
            FolderTabs::Selection{[this] { return selection; },
                                  [this](const QString &id) {
                                      selection = id;
                                      writes.append(id);
                                  }},
            QList<FolderTabs::Tab>{{QStringLiteral("one"), QStringLiteral("One")},
                                   {QStringLiteral("two"), QStringLiteral("A longer title")},
                                   {QStringLiteral("three"), QStringLiteral("Three")}},
            [this] {
                ++built;
                auto *content = new QLabel(QStringLiteral("The content"));
                content->setObjectName(QStringLiteral("content"));
                // A fixed size keeps the content's own font from deciding how large it is.
                content->setFixedSize(300, 120);
                return content;
            });
        // Showing the widget and handling the pending events settles the layout, so tests can read
        // geometry straight away.
        tabs->show();
        QApplication::processEvents();
        return tabs;
    }

    QAbstractButton *tab(FolderTabs &tabs, const QString &id)
    {
        // Buttons are found by object name, "tab-" and the id. An unknown id gives null.
        return tabs.findChild<QAbstractButton *>(QStringLiteral("tab-") + id);
    }

    QString selection = QStringLiteral("one");
    // Holds each write in order, repeats included, which selection alone could not show.
    QStringList writes;
    int built = 0;
};

TEST_F(FolderTabsTest, TheSelectedTabIsTallerLowerAndMergedWithTheBox)
{
    auto tabs = make();
    QAbstractButton *one = tab(*tabs, QStringLiteral("one"));
    QAbstractButton *two = tab(*tabs, QStringLiteral("two"));
    QAbstractButton *three = tab(*tabs, QStringLiteral("three"));
    ASSERT_TRUE(one && two && three);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(one->isChecked());
    EXPECT_FALSE(two->isChecked());

    EXPECT_EQ(one->x(), FolderTabs::indent);
    // QRect::right() is the last column inside the rectangle, x + width - 1. A tab at 10 that is
    // 50 wide has right() 59, and its neighbour starting at 59 shares that one column.
    EXPECT_EQ(two->x(), one->geometry().right()) << "each tab overlaps its neighbour by one";
    EXPECT_EQ(three->x(), two->geometry().right());
    // Three taller with a bottom edge one lower means the selected tab's top stands two pixels
    // above the others.
    EXPECT_EQ(one->height(), two->height() + 3);
    EXPECT_EQ(one->geometry().bottom(), two->geometry().bottom() + 1);
    EXPECT_EQ(two->geometry().bottom(), three->geometry().bottom());
    const QFontMetrics metrics(two->font());
    EXPECT_EQ(two->width(), metrics.horizontalAdvance(QStringLiteral("A longer title")) + 36);
    EXPECT_EQ(three->width(), metrics.horizontalAdvance(QStringLiteral("Three")) + 36);

    // The box's top line runs under the other tabs but not under the selected one.
    const QImage picture = tabs->grab().toImage();
    // The row just below the unselected tabs, which is also the last row of the selected one, as
    // its bottom is one lower.
    const int line = two->geometry().bottom() + 1;
    const QColor underSelected = picture.pixelColor(one->geometry().center().x(), line);
    const QColor underOther = picture.pixelColor(two->geometry().center().x(), line);
    EXPECT_EQ(underSelected.rgb(), tabs->boxFill().rgb());
    EXPECT_NE(underOther.rgb(), tabs->boxFill().rgb());
    saveScreenshot(*tabs, QStringLiteral("folder-tabs"));
}

TEST_F(FolderTabsTest, ASelectionMatchingNoTabSelectsNoneButShowsTheContent)
{
    selection = QStringLiteral("missing");
    auto tabs = make();
    const auto buttons = tabs->findChildren<QAbstractButton *>();
    ASSERT_EQ(buttons.size(), 3);
    for (const QAbstractButton *button : buttons) {
        EXPECT_FALSE(button->isChecked());
        // With no tab selected none is raised or lowered, so every button has to match the first.
        EXPECT_EQ(button->geometry().bottom(), buttons[0]->geometry().bottom());
        EXPECT_EQ(button->height(), buttons[0]->height());
    }
    auto *content = tabs->findChild<QLabel *>(QStringLiteral("content"));
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->isVisible());
    // The row at bottom + 1 belongs to the box's line, so the content starts at + 2.
    EXPECT_EQ(content->y(), buttons[0]->geometry().bottom() + 2) << "just inside the box's line";
    const QImage picture = tabs->grab().toImage();
    const auto fill = [&](const QAbstractButton *button) { // in the padding, off the text
        return picture.pixelColor(button->x() + 9, button->y() + button->height() - 3).rgb();
    };
    EXPECT_EQ(fill(buttons[0]), fill(buttons[1])) << "every tab has the back fill";
    EXPECT_EQ(fill(buttons[2]), fill(buttons[1]));
    EXPECT_NE(fill(buttons[0]), tabs->boxFill().rgb());
}

TEST_F(FolderTabsTest, ClickingATabWritesItsId)
{
    auto tabs = make();
    QTest::mouseClick(tab(*tabs, QStringLiteral("two")), Qt::LeftButton);
    EXPECT_EQ(selection, QStringLiteral("two"));
    EXPECT_TRUE(tab(*tabs, QStringLiteral("two"))->isChecked());
    EXPECT_FALSE(tab(*tabs, QStringLiteral("one"))->isChecked());
    QTest::mouseClick(tab(*tabs, QStringLiteral("two")), Qt::LeftButton);
    // The second click on the same tab is written again, so whatever stores the selection has to
    // accept an id it already holds.
    EXPECT_EQ(writes, (QStringList{QStringLiteral("two"), QStringLiteral("two")}));
    EXPECT_TRUE(tab(*tabs, QStringLiteral("two"))->isChecked()) << "a second click changes nothing";

    // Setting the field goes round the write callback; the buttons follow when refresh() reads it
    // again.
    selection = QStringLiteral("three"); // changed by its owner
    tabs->refresh();
    EXPECT_TRUE(tab(*tabs, QStringLiteral("three"))->isChecked());
    EXPECT_EQ(built, 1) << "the content is built once";
}

#include "ui/FolderTabs.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr int sidePadding = 18;
constexpr int topPaddingSelected = 8;
constexpr int topPadding = 5;
constexpr int bottomPadding = 6;

QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

} // namespace

QPainterPath TabShape::path(const QRectF &rect) const
{
    QPainterPath path;
    path.moveTo(rect.left(), rect.bottom());
    path.lineTo(rect.left(), rect.top() + corner);
    path.quadTo(rect.left(), rect.top(), rect.left() + corner, rect.top());
    path.lineTo(rect.right() - corner, rect.top());
    path.quadTo(rect.right(), rect.top(), rect.right(), rect.top() + corner);
    path.lineTo(rect.right(), rect.bottom());
    if (closed)
        path.closeSubpath();
    return path;
}

// One tab: no chrome of the platform, the whole rectangle takes clicks. It is checked while
// selected, but a click never toggles it: the binding decides.
class FolderTabs::Button : public QAbstractButton {
public:
    Button(FolderTabs &tabs, const Tab &tab) : QAbstractButton(&tabs), m_tabs(tabs)
    {
        setText(tab.title);
        setAccessibleName(tab.title);
        setObjectName(QStringLiteral("tab-") + tab.id);
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
    }

    QFont faceFont(bool selected) const
    {
        QFont face = font();
        face.setWeight(selected ? QFont::DemiBold : QFont::Normal);
        return face;
    }

    // As wide as the text plus the padding; the selected one is 3 taller.
    QSize faceSize(bool selected) const
    {
        const QFontMetrics metrics(faceFont(selected));
        return {metrics.horizontalAdvance(text()) + 2 * sidePadding,
                metrics.height() + (selected ? topPaddingSelected : topPadding) + bottomPadding};
    }

    QSize sizeHint() const override { return faceSize(isChecked()); }

protected:
    void nextCheckState() override {}

    // The focus mark is for keyboard users: a click shows none, but a window's first focus does,
    // since the keyboard starts there.
    void focusInEvent(QFocusEvent *event) override
    {
        m_keyboardFocus = event->reason() != Qt::MouseFocusReason;
        QAbstractButton::focusInEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        const bool selected = isChecked();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Lines on pixel centres, so that neighbours overlapping by one share one line.
        const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 0);
        painter.fillPath(TabShape{true}.path(outline),
                         selected ? m_tabs.boxFill() : m_tabs.backFill());
        painter.setPen(QPen(m_tabs.border(), 1));
        painter.drawPath(TabShape{false}.path(outline));

        painter.setFont(faceFont(selected));
        QColor ink = palette().color(QPalette::WindowText);
        if (!selected)
            ink.setAlphaF(0.62f);
        painter.setPen(ink);
        const QRect face = rect().adjusted(sidePadding, selected ? topPaddingSelected : topPadding,
                                           -sidePadding, -bottomPadding);
        painter.drawText(face, Qt::AlignCenter | Qt::TextSingleLine, text());
        if (hasFocus() && m_keyboardFocus) {
            QPen focus(palette().color(QPalette::Highlight), 1, Qt::DotLine);
            painter.setPen(focus);
            painter.drawRect(QRectF(face).adjusted(-3.5, -1.5, 3.5, 1.5));
        }
    }

private:
    FolderTabs &m_tabs;
    bool m_keyboardFocus = false;
};

namespace {

// A tab for assistive technology: a page tab, selected while its page shows, whose one action
// opens its page as a click does. Qt would offer a check box that "Toggle" ticks without
// opening anything.
class TabAccessible : public QAccessibleWidget {
public:
    explicit TabAccessible(QAbstractButton *tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

    QAbstractButton *tab() const { return static_cast<QAbstractButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return tab()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = tab()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (tab()->isEnabled())
                tab()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

} // namespace

QAccessibleInterface *FolderTabs::accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("FolderTabs"))
        if (auto *tabs = qobject_cast<FolderTabs *>(object))
            return new QAccessibleWidget(tabs, QAccessible::PageTabList);
    if (className == QLatin1String("QAbstractButton"))
        if (auto *tab = dynamic_cast<Button *>(object))
            return new TabAccessible(tab);
    return nullptr;
}

FolderTabs::FolderTabs(Selection selection, QList<Tab> tabs,
                       const std::function<QWidget *()> &content, QWidget *parent)
    : QWidget(parent),
      m_selection(std::move(selection)),
      m_tabs(std::move(tabs)),
      m_border(withAlpha(palette().color(QPalette::WindowText), 0.22)),
      m_boxFill(palette().color(QPalette::Window)),
      m_backFill(withAlpha(palette().color(QPalette::WindowText), 0.07))
{
    static const bool accessible = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(accessible);
    m_content = content ? content() : nullptr;
    if (m_content)
        m_content->setParent(this);
    for (const Tab &tab : std::as_const(m_tabs)) {
        auto *button = new Button(*this, tab);
        connect(button, &QAbstractButton::clicked, this, [this, id = tab.id] {
            if (m_selection.set)
                m_selection.set(id);
            refresh();
        });
        m_buttons.append(button);
    }
    refresh();
}

void FolderTabs::refresh()
{
    const QString selected = m_selection.get ? m_selection.get() : QString();
    for (qsizetype i = 0; i < m_tabs.size(); ++i)
        m_buttons[i]->setChecked(m_tabs[i].id == selected);
    layoutTabs();
    updateGeometry();
    update();
}

void FolderTabs::focusSelected()
{
    for (Button *button : std::as_const(m_buttons)) {
        if (button->isChecked())
            button->setFocus(Qt::OtherFocusReason);
    }
}

int FolderTabs::stripHeight() const
{
    // The strip is as tall as its tallest tab; the tabs stand on its bottom line.
    int height = 0;
    for (const Button *button : m_buttons)
        height = std::max(height, button->faceSize(button->isChecked()).height());
    return height;
}

QRect FolderTabs::boxRect() const
{
    const int top = stripHeight();
    return {0, top, width(), height() - top};
}

void FolderTabs::layoutTabs()
{
    const int strip = stripHeight();
    int x = indent;
    Button *selected = nullptr;
    for (Button *button : std::as_const(m_buttons)) {
        const bool on = button->isChecked();
        const QSize size = button->faceSize(on);
        // The selected tab sits one lower, over the box's top line, so it merges with the box.
        const int y = strip - size.height() + (on ? 1 : 0);
        button->setGeometry(x, y, size.width(), size.height());
        button->raise();
        if (on)
            selected = button;
        x += size.width() - 1; // each tab overlaps its left neighbour by one
    }
    if (selected)
        selected->raise();
    if (m_content) {
        // Inside the box's outline, which is drawn on its edge pixels.
        m_content->setGeometry(boxRect().adjusted(1, 1, -1, -1));
        m_content->lower();
    }
}

namespace {

// What a widget asks for within its own limits (a fixed size wins over its hint).
QSize wanted(const QWidget *widget, QSize hint)
{
    if (!widget)
        return {0, 0};
    return hint.expandedTo(widget->minimumSize())
        .boundedTo(widget->maximumSize())
        .expandedTo({0, 0});
}

} // namespace

QSize FolderTabs::sizeHint() const
{
    int tabsWidth = indent;
    for (const Button *button : m_buttons)
        tabsWidth += button->faceSize(button->isChecked()).width() - 1;
    const QSize content = wanted(m_content, m_content ? m_content->sizeHint() : QSize());
    return {std::max(tabsWidth + indent, content.width() + 2),
            stripHeight() + content.height() + 2};
}

QSize FolderTabs::minimumSizeHint() const
{
    const QSize content = wanted(m_content, m_content ? m_content->minimumSizeHint() : QSize());
    return {sizeHint().width(), stripHeight() + content.height() + 2};
}

void FolderTabs::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(boxRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, boxRadius, boxRadius);
    painter.fillPath(outline, m_boxFill);
    painter.setPen(QPen(m_border, 1));
    painter.drawPath(outline);
}

void FolderTabs::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

bool FolderTabs::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutRequest) {
        layoutTabs(); // the content asked for another size: so does the control
        updateGeometry();
    }
    return QWidget::event(event);
}

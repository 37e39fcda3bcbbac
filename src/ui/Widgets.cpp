/*
 * Builds the main window's small parts: the warning, the spinner, the field frame, two buttons and
 * the divider. Colours come from the desktop's palette, apart from the warning's fixed orange. The
 * warning tells assistive technology of itself through a zero-delay timer, which joins several
 * changes into one alert. The prominent button wraps its picture in an icon engine that evens out
 * the empty margin beside the label. The spinner's timer is tied to its show and hide events.
 */
#include "ui/Widgets.h"

#include "ui/AccessibleWidgets.h"
#include "ui/ElidedLabel.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>

namespace {

const QColor orange(0xF0, 0x8A, 0x00);

// A square picture drawn at the left of a wider box, moved right by the empty columns at its
// right, so that its drawing ends a fixed gap before the box does: theme pictures that fill
// their square and ones with a margin then keep the same distance to the label beside them.
class FlushIconEngine : public QIconEngine {
public:
    FlushIconEngine(QIcon source, int gap) : m_source(std::move(source)), m_gap(gap) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The gap is taken off the width first: a box of 21 by 18 with a gap of 3 leaves a square
        // of 18. A box no wider than the gap draws nothing.
        const int side = std::min(rect.height(), rect.width() - m_gap);
        if (side <= 0)
            return;
        // The picture is fetched at the device's own resolution, so it stays sharp on a scaled
        // display and the columns below are real device pixels.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QImage image = m_source.pixmap(QSize(side, side), ratio, mode, state)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        int emptyColumns = 0; // in device pixels, from the right
        for (int x = image.width() - 1; x >= 0 && emptyColumn(image, x); --x)
            ++emptyColumns;
        // A picture with no visible column has no edge to line up, so there is nothing to draw.
        if (emptyColumns == image.width())
            return;
        // Back from device pixels to painter units. At a ratio of 2, an 18-unit picture is 36
        // pixels wide; 4 empty columns make a shift of 2, and the drawing then ends at 18, the
        // full gap before the box does.
        const qreal shift = emptyColumns / image.devicePixelRatio();
        const QRectF target(rect.x() + shift, rect.y() + (rect.height() - side) / 2.0, side, side);
        painter->drawImage(target, image);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap result(size);
        // A new pixmap holds undefined pixels, and paint() leaves the gap and any margin
        // untouched.
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return result;
    }

    QIconEngine *clone() const override { return new FlushIconEngine(m_source, m_gap); }

private:
    static bool emptyColumn(const QImage &image, int x)
    {
        for (int y = 0; y < image.height(); ++y) {
            // Alpha runs to 255; up to 24 counts as empty, so a faint antialiased fringe does not
            // pass for the drawing's edge.
            if (qAlpha(image.pixel(x, y)) > 24)
                return false;
        }
        return true;
    }

    QIcon m_source;
    int m_gap;
};

} // namespace

WarningLabel::WarningLabel(int maxLines, QWidget *parent) : QWidget(parent)
{
    AccessibleWidgets::install();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto *icon = new QLabel(this);
    icon->setPixmap(Symbols::icon(QStringLiteral("exclamationmark.triangle.fill")).pixmap(16, 16));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon, 0, Qt::AlignTop);
    m_text = new ElidedLabel(QString(), maxLines, this);
    m_text->setFont(TextStyles::callout());
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, orange);
    m_text->setPalette(palette);
    row->addWidget(m_text, 1);
}

QString WarningLabel::text() const
{
    return m_text->text();
}

void WarningLabel::setText(const QString &text)
{
    // Setting the same sentence again must not raise a second alert.
    if (text == m_text->text())
        return;
    m_text->setText(text);
    // A hidden label stays quiet here; showEvent() announces the sentence once it appears.
    if (isVisible()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        announce();
    }
}

void WarningLabel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as when a minimised window is
    // restored; the warning is not new then.
    if (!event->spontaneous())
        announce();
}

void WarningLabel::announce()
{
    // Once the view has settled, so that a warning shown and given its sentence in one step is
    // told once, with that sentence.
    if (m_announcing)
        return;
    // Calls made before the timer fires are dropped, as the pending one reads the text only when
    // it runs.
    m_announcing = true;
    // Passing this as the context cancels the call if the label is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_announcing = false;
        // The label may have been hidden or emptied since the alert was asked for.
        if (!isVisible() || m_text->text().isEmpty())
            return;
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    });
}

Spinner::Spinner(QWidget *parent) : QWidget(parent)
{
    setFixedSize(16, 16);
    //: Accessible name of the busy spinner
    setAccessibleName(tr("Working"));
    // 30 degrees every 80 ms makes 12 steps, a full turn in just under a second.
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(TextStyles::secondary(*this), 2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // QPainter counts in sixteenths of a degree, anticlockwise, so the negated angle turns the arc
    // clockwise. The span of 270 degrees leaves a quarter open, without which no turning would be
    // seen. The inset of 2 keeps the two-wide pen inside the widget.
    painter.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), -m_angle * 16, 270 * 16);
}

void Spinner::showEvent(QShowEvent *event)
{
    m_timer.start();
    QWidget::showEvent(event);
}

void Spinner::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

FieldFrame::FieldFrame(QWidget *parent) : QFrame(parent)
{
}

void FieldFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Half a pixel in, the one-pixel outline lies on whole pixels and stays sharp along the
    // straight edges.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, palette().color(QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(path);
}

ProminentButton::ProminentButton(QWidget *parent) : QPushButton(parent)
{
    setMinimumHeight(34);
    setCursor(Qt::PointingHandCursor);
    restyle();
}

void ProminentButton::setLabel(const QString &text, const QString &symbol)
{
    // The padding of 4 each side sits around the label, inside the button's own margins.
    if (symbol != m_symbol) {
        m_symbol = symbol;
        setLabel(text, Symbols::icon(symbol, SymbolIconEngine::Ink::onAccent));
    } else {
        setText(text);
    }
}

void ProminentButton::setLabel(const QString &text, const QIcon &icon)
{
    setText(text);
    // QIcon takes ownership of the engine, so it is not deleted here.
    setIcon(QIcon(new FlushIconEngine(icon, symbolGap)));
    // The box is wider than the picture by the gap, 21 by 18, which leaves the engine a square of
    // exactly symbolSize. Change the two together.
    setIconSize(QSize(symbolSize + symbolGap, symbolSize));
}

void ProminentButton::restyle()
{
    const QPalette colors = palette();
    const QColor accent = colors.color(QPalette::Highlight);
    const QColor text = colors.color(QPalette::HighlightedText);
    // Disabled buttons drop the accent for a slightly darkened plain button colour.
    const QColor disabled = colors.color(QPalette::Button).darker(108);
    const QString sheet =
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 7px;"
                       " padding: 6px 16px; font-weight: 600; }"
                       "QPushButton:pressed { background: %3; }"
                       "QPushButton:disabled { background: %4; color: %5; }")
            .arg(accent.name(), text.name(), accent.darker(120).name(), disabled.name(),
                 colors.color(QPalette::Disabled, QPalette::ButtonText).name());
    setStyleSheet(sheet);
}

// The transparent border already takes up its pixel, so colouring it on focus does not move the
// text.
LinkButton::LinkButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // Borderless, but marked while it has the keyboard.
    setStyleSheet(QStringLiteral("QPushButton { border: 1px solid transparent; border-radius: 3px; "
                                 "padding: 0 1px; color: %1; }"
                                 "QPushButton:focus { border-color: palette(highlight); }"
                                 "QPushButton:pressed { color: %2; }")
                      .arg(palette().color(QPalette::Link).name(),
                           palette().color(QPalette::Link).darker(130).name()));
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    // A plain QFrame line is drawn in the WindowText colour, so that role is given the softer Mid
    // colour.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Mid));
    line->setPalette(palette);
    return line;
}

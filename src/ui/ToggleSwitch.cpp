/*
 * Draws an on/off switch by hand over QAbstractButton, which keeps the checked state and turns
 * clicks and Space into toggles. Each paint reads that state and the palette afresh; the one thing
 * stored here is how the last focus came. It is noted before the base class handles the focus
 * event, and the paint later uses it to decide on the ring.
 */
#include "ui/ToggleSwitch.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

ToggleSwitch::ToggleSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const
{
    return {38, 22};
}

bool ToggleSwitch::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}

void ToggleSwitch::focusInEvent(QFocusEvent *event)
{
    m_keyboardFocus = event->reason() != Qt::MouseFocusReason;
    QAbstractButton::focusInEvent(event);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    QColor fill =
        isChecked() ? palette().color(QPalette::Highlight) : palette().color(QPalette::WindowText);
    if (!isChecked())
        fill.setAlphaF(0.18f);
    // Scales the alpha already chosen, so off and disabled gives 0.18 * 0.45 = 0.081 and the two
    // states stay distinct.
    if (!isEnabled())
        fill.setAlphaF(fill.alphaF() * 0.45f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);

    // At the hinted 38 by 22 the track is 36 by 20 and the knob 16, with x at 3 when off and 19
    // when on: a gap of 2 either way.
    const qreal knobSize = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knobSize : track.left() + 2;
    const QRectF knob(x, track.top() + 2, knobSize, knobSize);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(knob.translated(0, 0.6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);

    if (hasFocus() && m_keyboardFocus) {
        QPen focus(palette().color(QPalette::Highlight), 1.5);
        painter.setPen(focus);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), radius + 1,
                                radius + 1);
    }
}

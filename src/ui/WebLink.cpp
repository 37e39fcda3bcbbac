/*
 * Draws a line of text as a link and follows it on a click, Space or Return. Every way of
 * following ends in the button's clicked signal, where one handler picks the opener or the
 * desktop's browser. Hover and press change only the paint, so the size never depends on them.
 */
#include "ui/WebLink.h"

#include "ui/AccessibleWidgets.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int focusMargin = 3;

} // namespace

WebLink::WebLink(const QString &title, const QUrl &url, QWidget *parent)
    : QAbstractButton(parent), m_url(url)
{
    AccessibleWidgets::install();
    setText(title);
    setToolTip(url.toString());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The opener is looked up at each click, so one set after construction still takes effect.
        if (m_opener)
            m_opener(m_url);
        else
            QDesktopServices::openUrl(m_url);
    });
}

QSize WebLink::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * focusMargin,
            metrics.height() + 2 * focusMargin};
}

void WebLink::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont face = font();
    face.setUnderline(m_hovered || isDown());
    painter.setFont(face);
    // Asks for the active group by name, so the link keeps its colour while its window is in the
    // background.
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Link);
    painter.setPen(isDown() ? ink.darker(130) : ink);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        // A link that has the keyboard always shows it: it is the only mark of where it is.
        QPen focus(palette().color(QPalette::Highlight), 1, Qt::DotLine);
        painter.setPen(focus);
        // The half-pixel inset centres the one-pixel line on the outermost pixels; on the bare
        // rectangle part of it would be clipped.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void WebLink::keyPressEvent(QKeyEvent *event)
{
    // Return follows a link, as it does in a browser; Space does through the button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !event->isAutoRepeat()) {
        // Repeats of a held key are left out above, so holding Return does not open the page again
        // and again.
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void WebLink::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void WebLink::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

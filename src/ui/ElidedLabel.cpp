/*
 * Fits a text to the widget's width by wrapping or shortening it. layoutLines() does this for both
 * painting and heightForWidth(), so the height asked for at a width matches the lines drawn at it,
 * while sizeHint() measures the unwrapped text. Changing the text or the line limit asks the
 * layout for new hints as well as a repaint.
 */
#include "ui/ElidedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

ElidedLabel::ElidedLabel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

ElidedLabel::ElidedLabel(const QString &text, int maxLines, QWidget *parent) : ElidedLabel(parent)
{
    m_text = text;
    m_maxLines = maxLines;
    // With one line the height doesn't depend on the width; the policy flag follows the same test
    // as hasHeightForWidth().
    if (maxLines != 1) {
        QSizePolicy policy = sizePolicy();
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
}

void ElidedLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ElidedLabel::setMaxLines(int lines)
{
    m_maxLines = lines;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(lines != 1);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elide = mode;
    // A repaint is enough: the mode is read for one-line labels alone, and their height stays one
    // line.
    update();
}

QStringList ElidedLabel::layoutLines(int width) const
{
    const QFontMetrics metrics = fontMetrics();
    // Without a usable width the text comes back whole as one entry; empty text gives no lines at
    // all.
    if (width <= 0 || m_text.isEmpty())
        return m_text.isEmpty() ? QStringList() : QStringList{m_text};
    if (m_maxLines == 1)
        return {metrics.elidedText(QString(m_text).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                                   m_elide, width)};
    QStringList lines;
    const QStringList paragraphs = m_text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // Setting the width is what breaks the line, so textLength() must be read after it.
            line.setLineWidth(width);
            // With a limit of 2 this holds once one line is stored; a limit of 0 skips it.
            if (m_maxLines > 0 && lines.size() == m_maxLines - 1) {
                // The last line allowed takes the rest of the text, shortened at its end.
                QString rest = paragraph.mid(line.textStart());
                // Compared by address, since an earlier paragraph may have the same text as the
                // last one.
                const bool more = &paragraph != &paragraphs.last();
                // Shows that paragraphs were left out even when the rest of this one fits.
                if (more)
                    rest += QStringLiteral(" …");
                lines << metrics.elidedText(rest, Qt::ElideRight, width);
                layout.endLayout();
                return lines;
            }
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines << QString();
    }
    return lines;
}

QStringList ElidedLabel::shownLines() const
{
    return layoutLines(width());
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString &line : m_text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int lineCount =
        m_maxLines == 1 ? 1 : std::max<qsizetype>(1, m_text.count(QLatin1Char('\n')) + 1);
    // A widest line of 120 asks for 121 pixels, one of 900 for 400.
    return {std::min(widest + 1, 400), metrics.lineSpacing() * int(lineCount)};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // A text narrower than the sample asks for no more than its own hint.
    return {std::min(metrics.horizontalAdvance(QStringLiteral("Mmmm…")), sizeHint().width()),
            metrics.lineSpacing()};
}

int ElidedLabel::heightForWidth(int width) const
{
    return fontMetrics().lineSpacing() * std::max<int>(1, int(layoutLines(width).size()));
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int spacing = fontMetrics().lineSpacing();
    int y = 0;
    const QStringList lines = shownLines();
    const int total = spacing * int(lines.size());
    // At height 60, two lines of 18 start at 12; a text taller than the widget starts at 0 and
    // loses its lower end.
    y = std::max(0, (height() - total) / 2);
    for (const QString &line : lines) {
        painter.drawText(QRect(0, y, width(), spacing), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += spacing;
    }
}

void ElidedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

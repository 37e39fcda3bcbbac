/*
 * Draws each entry of the list as one row and turns mouse clicks on that row into actions on the
 * entry. The buttons are not widgets: buttons() derives them from the entry's state, buttonRects()
 * places them, and painting, clicking and tooltips all go through these two, so what is drawn and
 * what is hit agree as long as they get the same rectangle. A button is known by its index in that
 * list, and the pressed, hovered and focused ones are remembered as an entry id with such an
 * index. A click runs from editorEvent() through buttonAt() to trigger(), which calls the item
 * list or emits a signal. Laid-out titles and drawn symbols are cached between paints.
 */
#include "ui/ItemRow.h"

#include "convert/ClipTime.h"
#include "model/Item.h"
#include "model/ItemList.h"
#include "ui/ItemListModel.h"
#include "ui/RowThumbnails.h"
#include "ui/Symbols.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>
#include <QToolTip>

#include <cmath>

namespace {

// Sizes in pixels at the standard font.
constexpr int insetX = 6;      // the list's inset on either side of a row
constexpr int insetY = 2;      // between rows
constexpr int paddingX = 10;   // inside a row's rounded background
constexpr int paddingY = 4;    // above and below a row's content
constexpr int spacing = 12;    // between the thumbnail, the texts and the buttons
constexpr int lineGap = 4;     // between the lines of the text column
constexpr int barHeight = 4;   // the progress bar
constexpr int minimumGap = 8;  // the least room between the texts and the buttons
constexpr int buttonBox = 24;  // a button's clickable square
constexpr int buttonIcon = 20; // its symbol
constexpr int buttonGap = 6;   // between two buttons' squares
const QSize thumbSize(88, 50);

// A failed entry's summary: a red that reads on the list's background, light or dark.
QColor failedColour(const QPalette &palette)
{
    // Judged by the palette's own background on a scale of 0 to 255, so it follows whatever
    // colours the list is given: below 128 counts as dark and gets the lighter red.
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(0xff, 0x6b, 0x61)
                                                           : QColor(0xd1, 0x2b, 0x24);
}

// For a local entry this decides between video and sound: kindText() and placeholderSymbol() treat
// a local entry of any other quality as sound. A further smaller video size has to be added here
// too.
bool isSmaller(Quality quality)
{
    return quality == Quality::small1080 || quality == Quality::small720;
}

QFont titleFont(const QFont &base)
{
    QFont font = base;
    font.setWeight(QFont::Medium);
    return font;
}

QFont captionFont(const QFont &base)
{
    QFont font = base;
    // A font sized in pixels reports a point size of -1, hence the fallback to 8 points. A 10
    // point base gives 8.5.
    font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() * 0.85 : 8);
    return font;
}

QColor secondary(const QPalette &palette)
{
    QColor color = palette.color(QPalette::Text);
    // The text colour made translucent rather than a fixed grey, so it stays legible on light and
    // dark backgrounds alike.
    color.setAlphaF(0.55f);
    return color;
}

// Draws text wrapped into at most maxLines lines from the top of rect, the last one cut
// with an ellipsis when the text goes on.
void drawWrapped(QPainter &painter, const QRect &rect, const QString &text, const QFont &font,
                 int maxLines)
{
    // Sets the font but not the colour: the caller's pen is used, which is how a failed entry's
    // red reaches a wrapped summary.
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks between words where it can, and inside a word that is wider than the line, such as a
    // long file name.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    int shown = 0;
    QString lastLine;
    while (shown < maxLines) {
        QTextLine line = layout.createLine();
        // The layout has run out of text before maxLines was reached, so no ellipsis is needed.
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        // True only on the last line allowed, and only when characters remain beyond it. With
        // maxLines 2 and 100 characters, a second line covering 40 to 79 ends at 80, so the text
        // from 40 on is cut to fit instead.
        if (shown == maxLines - 1 && line.textStart() + line.textLength() < text.size()) {
            // The rest does not fit: the last line takes it all, cut.
            lastLine = metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight,
                                          rect.width());
            // The layout's own line gives up its characters, since the cut string is drawn in its
            // place.
            line.setNumColumns(0);
        }
        line.setPosition(QPointF(0, y));
        y += metrics.lineSpacing();
        ++shown;
    }
    layout.endLayout();
    painter.save();
    painter.setFont(font);
    // The cut string is placed by its baseline, so the ascent is added; a layout line is placed by
    // its top.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (i == layout.lineCount() - 1 && !lastLine.isNull())
            painter.drawText(QPointF(rect.left(), rect.top() + line.y() + metrics.ascent()),
                             lastLine);
        else
            line.draw(&painter, rect.topLeft()); // the line adds its own position
    }
    painter.restore();
}

} // namespace

// Both references are kept for the delegate's whole life, so the list and the thumbnails must
// outlive it.
ItemRow::ItemRow(ItemList &list, RowThumbnails &thumbnails, QObject *parent)
    : QStyledItemDelegate(parent), m_list(list), m_thumbnails(thumbnails)
{
}

bool ItemRow::canExtract(const Item &item)
{
    // Besides being finished and not already audio, the entry must still have a file to take the
    // sound from. The answer changes how many buttons a finished row has, and with it the index of
    // those that follow.
    return item.state == Item::State::done && !Qualities::isAudio(item.quality)
           && !item.existingFiles().isEmpty();
}

// The order matters beyond looks: hit testing, hover, press and keyboard focus all refer to a
// button by its position here. Removal is appended for every state, so the list is never empty and
// removal is always last.
QList<ItemRow::Button> ItemRow::buttons(const Item &item)
{
    QList<Button> result;
    switch (item.state) {
    case Item::State::queued:
    case Item::State::downloading:
        // A local entry cannot be paused, so while queued or running its only button is Cancel, at
        // index 0.
        if (!item.isLocal())
            result.append({QStringLiteral("pause.circle"), tr("Pause"), Action::pause});
        break;
    case Item::State::paused:
        // Both variants carry the same resume action; only the symbol and the wording differ for a
        // local entry.
        if (item.isLocal())
            result.append(
                {QStringLiteral("arrow.clockwise.circle"), tr("Start again"), Action::resume});
        else
            result.append({QStringLiteral("play.circle"), tr("Resume"), Action::resume});
        break;
    case Item::State::done:
        if (canExtract(item))
            result.append(
                {QStringLiteral("waveform.circle"), tr("Extract audio"), Action::extractAudio});
        //: Row button: opens the saved file
        result.append({QStringLiteral("play.rectangle"), tr("Open"), Action::open});
        result.append(
            {QStringLiteral("magnifyingglass.circle"), tr("Show in Folder"), Action::reveal});
        break;
    case Item::State::failed:
        result.append({QStringLiteral("arrow.clockwise.circle"), tr("Try again"), Action::resume});
        break;
    }
    //: Row button: stops the entry and removes it from the list
    const QString cancel = tr("Cancel");
    result.append({QStringLiteral("xmark.circle"),
                   item.state == Item::State::done ? tr("Remove from list") : cancel,
                   Action::remove});
    return result;
}

QString ItemRow::kindText(const Item &item)
{
    const QString dot = QStringLiteral(" · ");
    if (item.isLocal()) {
        if (isSmaller(item.quality))
            //: %1 is the size, such as 720p
            return tr("Smaller video · %1").arg(Qualities::shortLabel(item.quality));
        //: Kind of entry: the sound taken from a file
        QStringList parts{tr("Sound")};
        // Asks whether a time is set, not whether it is above zero: a start set to 0 with no end
        // still counts as trimmed.
        if (item.trimStart || item.trimEnd)
            parts.append(trimmedText(item));
        if (item.evenLoudness.value_or(false))
            parts.append(tr("loudness evened"));
        return parts.join(dot);
    }
    QString text = Qualities::shortLabel(item.quality);
    // The playlist takes precedence: an entry that is also a stretch shows only the playlist
    // wording.
    if (item.wholePlaylist)
        //: %1 is the quality, such as 1080p: the entry saves a whole playlist
        text = tr("%1 · playlist").arg(text);
    else if (item.isStretch())
        text += dot + trimmedText(item);
    return text;
}

QString ItemRow::trimmedText(const Item &item)
{
    //: The file's end, as the second time of "trimmed %1 to %2": "trimmed 0:30 to end"
    const QString end = tr("end");
    //: A trimmed sound: "trimmed 0:30 to 1:45"; %2 may be the word "end"
    const QString trimmed = tr("trimmed %1 to %2");
    // A missing start is shown as time 0, a missing end as the word above.
    return trimmed.arg(ClipTime::label(item.trimStart.value_or(0)),
                       item.trimEnd ? ClipTime::label(*item.trimEnd) : end);
}

QString ItemRow::summary(const Item &item)
{
    return kindText(item) + QStringLiteral(" · ") + item.detail;
}

QString ItemRow::placeholderSymbol(const Item &item)
{
    if (item.isLocal())
        return isSmaller(item.quality) ? QStringLiteral("film") : QStringLiteral("music.note");
    return Qualities::isAudio(item.quality) ? QStringLiteral("music.note") : QStringLiteral("film");
}

// Depends on the font alone, never on the entry. With the constants above the width is 88 + 24 +
// 160 + 96 + 32 = 400, which leaves room for four buttons, the most a finished entry has.
QSize ItemRow::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Every row is as tall as the tallest a row can be: a running entry with a summary of two
    // lines. One height for all lets the list place rows without asking each.
    const QFontMetrics title(titleFont(option.font));
    const QFontMetrics caption(captionFont(option.font));
    // Has to match the tallest text column paint() can produce, or a row would spill into its
    // neighbour. With a title height of 16 and a caption line of 14 this is 16 + 4 + 4 + 4 + 28 =
    // 56, more than the thumbnail's 50, and the row becomes 56 + 8 + 4 = 68.
    const int text = title.height() + lineGap + barHeight + lineGap + 2 * caption.lineSpacing();
    const int height = std::max(thumbSize.height(), text) + 2 * paddingY + 2 * insetY;
    // The width is the least a row needs; the list stretches every row to its own width.
    return {thumbSize.width() + 2 * spacing + 160 + 4 * buttonBox + 2 * (insetX + paddingX),
            height};
}

// Expects the row's full rectangle, since it takes off the insets itself. The result has the same
// order and length as buttons().
QList<QRect> ItemRow::buttonRects(const QRect &rect, const Item &item) const
{
    const qsizetype count = buttons(item).size();
    QList<QRect> rects;
    rects.reserve(count);
    // QRect::right() is the last pixel inside, so 1 is added to get the edge just past it. A row
    // 400 wide starting at 0 gives 384, and the last button covers 360 to 383.
    int right = rect.right() - insetX - paddingX + 1;
    const int top = rect.center().y() - buttonBox / 2 + 1;
    for (qsizetype i = 0; i < count; ++i) {
        // Placed from the right but prepended, so the list still reads left to right. In the 400
        // wide row four buttons start at 270, 300, 330 and 360.
        rects.prepend(QRect(right - buttonBox, top, buttonBox, buttonBox));
        right -= buttonBox + buttonGap;
    }
    return rects;
}

int ItemRow::buttonAt(const QRect &rect, const Item &item, const QPoint &pos) const
{
    const QList<QRect> rects = buttonRects(rect, item);
    for (qsizetype i = 0; i < rects.size(); ++i) {
        // The 6 pixel gaps between the squares belong to no button, so a click there counts as one
        // on the row.
        if (rects[i].contains(pos))
            return static_cast<int>(i);
    }
    return -1;
}

void ItemRow::paint(QPainter *painter, const QStyleOptionViewItem &option,
                    const QModelIndex &index) const
{
    // The entry is reached through the concrete model, not through item roles. With another model,
    // such as a proxy in between, the cast gives null and nothing is drawn.
    const auto *model = qobject_cast<const ItemListModel *>(index.model());
    const Item *entry = model ? model->item(index) : nullptr;
    if (!entry)
        return;
    const Item &item = *entry;
    const QPalette &palette = option.palette;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const QRect row = option.rect.adjusted(insetX, insetY, -insetX, -insetY);
    if (option.state & QStyle::State_Selected) {
        QColor selection = palette.color(QPalette::Highlight);
        // The tint is stronger while the list has focus or its window is active, and fades
        // otherwise.
        selection.setAlphaF((option.state & QStyle::State_HasFocus)
                                    || (option.state & QStyle::State_Active)
                                ? 0.22f
                                : 0.12f);
        painter->setPen(Qt::NoPen);
        painter->setBrush(selection);
        painter->drawRoundedRect(row, 6, 6);
    }
    const QRect content = row.adjusted(paddingX, paddingY, -paddingX, -paddingY);

    // The thumbnail, or the placeholder symbol on the frame's tint.
    const QRect thumb(content.left(), content.center().y() - thumbSize.height() / 2 + 1,
                      thumbSize.width(), thumbSize.height());
    if (const auto picture = m_thumbnails.picture(item)) {
        painter->drawPixmap(thumb, *picture);
    } else {
        painter->drawPixmap(thumb.topLeft(), placeholder(placeholderSymbol(item), palette,
                                                         painter->device()->devicePixelRatioF()));
    }

    // The buttons from the right.
    const QList<Button> actions = buttons(item);
    // Takes option.rect, not the inset row: buttonRects() applies the insets itself, and
    // editorEvent() and helpEvent() pass the same rectangle. Passing row here would draw the
    // buttons away from where they are clicked.
    const QList<QRect> rects = buttonRects(option.rect, item);
    // Without keyboard focus this is -1, which matches no index, so no ring is drawn.
    const int focused = (option.state & QStyle::State_HasFocus) ? focusedButton(item) : -1;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QRect box = rects[i];
        // The index alone would shade the same button in every row, so the entry's id is compared
        // as well.
        const bool pressed = m_pressedButton == i && m_pressedId == item.id;
        if (pressed || (m_hoveredButton == i && m_hoveredId == item.id)) {
            QColor shade = palette.color(QPalette::Text);
            shade.setAlphaF(pressed ? 0.16f : 0.08f);
            painter->setPen(Qt::NoPen);
            painter->setBrush(shade);
            painter->drawEllipse(box);
        }
        if (i == focused) {
            painter->setPen(QPen(palette.color(QPalette::Highlight), 2));
            painter->setBrush(Qt::NoBrush);
            // The pen is 2 wide and centred on the outline; moving it in by 1 keeps the whole ring
            // inside the button's square.
            painter->drawEllipse(QRectF(box).adjusted(1, 1, -1, -1));
        }
        const QRect icon(box.center() - QPoint(buttonIcon / 2 - 1, buttonIcon / 2 - 1),
                         QSize(buttonIcon, buttonIcon));
        painter->drawPixmap(icon, symbol(actions[i].symbol, buttonIcon,
                                         painter->device()->devicePixelRatioF(),
                                         palette.color(QPalette::Text)));
    }

    // The text column between the thumbnail and the buttons.
    const int left = thumb.right() + 1 + spacing;
    // Texts get whatever the buttons leave, so a row with fewer buttons has a wider title. In a
    // row 400 wide with four buttons the column runs from 116 to 262, that is 146 pixels.
    const int right = (rects.isEmpty() ? content.right() : rects.first().left()) - minimumGap;
    // A row squeezed narrower than its fixed parts would give a negative width; 0 keeps the
    // eliding and the bar's arithmetic sound.
    const int width = std::max(0, right - left);
    const QFont title = titleFont(option.font);
    const QFont caption = captionFont(option.font);
    const QFontMetrics titleMetrics(title);
    const QFontMetrics captionMetrics(caption);
    const bool showsBar =
        item.state == Item::State::downloading || item.state == Item::State::paused;
    const QString line = summary(item);
    // Laid out once and drawn from that layout; its width tells whether it needs two lines.
    QStaticText summaryText(line);
    summaryText.setTextFormat(Qt::PlainText);
    summaryText.setPerformanceHint(QStaticText::AggressiveCaching);
    // Lays the text out with the caption font now, so that the size asked for below is the one
    // that will be drawn.
    summaryText.prepare(painter->transform(), caption);
    const int summaryLines = summaryText.size().width() > width ? 2 : 1;
    // The height of what this row really shows, so a short text block is centred within the common
    // row height. With a title of 16 and a caption line of 14, one line and no bar take 16 + 4 +
    // 14 = 34.
    const int textHeight = titleMetrics.height() + (showsBar ? lineGap + barHeight : 0) + lineGap
                           + summaryLines * captionMetrics.lineSpacing();
    int y = content.center().y() - textHeight / 2 + 1;

    painter->setFont(title);
    painter->setPen(palette.color(QPalette::Text));
    painter->drawStaticText(QPoint(left, y), titleText(item, title, width));
    y += titleMetrics.height() + lineGap;

    if (showsBar) {
        // Drawn here rather than by the style, and square: a progress line then costs one
        // row's few rectangles.
        const QRect track(left, y, width, barHeight);
        QColor trackColor = palette.color(QPalette::Text);
        trackColor.setAlphaF(0.12f);
        painter->fillRect(track, trackColor);
        // The finite check comes first because clamp would let a NaN through, and rounding that to
        // an integer has no defined result.
        const double fraction =
            std::clamp(std::isfinite(item.progress) ? item.progress : 0.0, 0.0, 1.0);
        // Rounded to whole pixels: on a track 146 wide, 0.5 fills 73, while 0.003 rounds to 0 and
        // draws nothing.
        const int filled = static_cast<int>(std::lround(track.width() * fraction));
        if (filled > 0)
            painter->fillRect(QRect(track.left(), track.top(), filled, barHeight),
                              item.state == Item::State::paused
                                  ? secondary(palette)
                                  : palette.color(QPalette::Highlight));
        y += barHeight + lineGap;
    }

    painter->setPen(item.state == Item::State::failed ? failedColour(palette) : secondary(palette));
    painter->setFont(caption);
    if (summaryLines == 1)
        painter->drawStaticText(QPoint(left, y), summaryText);
    else
        drawWrapped(*painter, QRect(left, y, width, 2 * captionMetrics.lineSpacing()), line,
                    caption, 2);
    painter->restore();
}

// The reference points into the cache and holds only until the cache next changes; paint() draws
// from it at once and does not keep it.
const QStaticText &ItemRow::titleText(const Item &item, const QFont &font, int width) const
{
    // Titles seldom change while progress lines come many times a second: each visible
    // row keeps its laid-out title.
    auto found = m_titles.find(item.id);
    // Title, width and font must all match: a renamed entry, a resized list or a state with other
    // buttons makes the title be cut afresh.
    if (found != m_titles.end() && found->title == item.title && found->width == width
        && found->font == font)
        return found->text;
    // Nothing else drops the titles of entries that have gone, so the cache is emptied once it
    // holds more than 512; rows still on screen refill it at their next paint.
    if (m_titles.size() > 512)
        m_titles.clear();
    const QString elided = QFontMetrics(font).elidedText(item.title, Qt::ElideRight, width);
    QStaticText text(elided);
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), font);
    // Inserting under an id already present replaces the outdated layout, so an entry has one at
    // most.
    found = m_titles.insert(item.id, Title{item.title, width, font, text});
    return found->text;
}

// Returning true marks the event as handled here; false leaves it to the view, for instance to
// select the row. Only a left click that is pressed and released on one button of one entry acts.
bool ItemRow::editorEvent(QEvent *event, QAbstractItemModel *model,
                          const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const auto *list = qobject_cast<const ItemListModel *>(model);
    const Item *entry = list ? list->item(index) : nullptr;
    if (!entry)
        return false;
    const QEvent::Type type = event->type();
    // This check must come before the cast below, which is valid only for mouse events.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const int button = buttonAt(option.rect, *entry, mouse->position().toPoint());

    switch (type) {
    case QEvent::MouseButtonPress:
        m_pressedId = entry->id;
        // Also stored when it is -1, so a press beside the buttons clears an earlier one and a
        // release over a button after it does nothing.
        m_pressedButton = button;
        return button >= 0;
    case QEvent::MouseButtonRelease: {
        // Pressing button 0, sliding to button 1 and releasing gives false. The release is still
        // reported as handled, since it ended on a button.
        const bool acts = button >= 0 && button == m_pressedButton && m_pressedId == entry->id;
        // Forgotten before the action runs, so a repaint it causes no longer shades the button as
        // held down.
        m_pressedId = QUuid();
        m_pressedButton = -1;
        if (!acts)
            return button >= 0;
        const Item copy = *entry; // the action may change or remove the entry
        trigger(buttons(copy).at(button).action, copy);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // A second click on a button does not act again, and never reaches the row below.
        m_pressedId = QUuid();
        m_pressedButton = -1;
        if (button >= 0)
            return true;
        if (entry->state == Item::State::done) {
            const Item copy = *entry;
            m_list.open(copy);
        }
        // Handled for unfinished entries too, although a double click does nothing on them.
        return true;
    default: return false;
    }
}

bool ItemRow::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                        const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const auto *list = qobject_cast<const ItemListModel *>(index.model());
    const Item *entry = list ? list->item(index) : nullptr;
    const int button = entry ? buttonAt(option.rect, *entry, event->pos()) : -1;
    // Also reached when there is no entry. Any tip still showing is hidden, and the base class
    // gets no chance to show one of its own.
    if (button < 0) {
        QToolTip::hideText();
        return true;
    }
    // Passed along so that the tip disappears once the pointer leaves this button; the rectangle
    // is in the viewport's coordinates, hence the viewport as the widget.
    const QRect box = buttonRects(option.rect, *entry).at(button);
    QToolTip::showText(event->globalPos(), buttons(*entry).at(button).tooltip, view->viewport(),
                       box);
    return true;
}

bool ItemRow::setHovered(const QUuid &id, int button)
{
    // Both parts count: going from button 0 of one row to button 0 of the next is a change.
    if (id == m_hoveredId && button == m_hoveredButton)
        return false;
    m_hoveredId = id;
    m_hoveredButton = button;
    return true;
}

void ItemRow::setFocusedButton(const QUuid &id, int button)
{
    // Any negative index means the row itself, and the id is cleared with it so no entry keeps a
    // stale focus.
    m_focusedId = button >= 0 ? id : QUuid();
    m_focusedButton = button >= 0 ? button : -1;
}

int ItemRow::focusedButton(const Item &item) const
{
    // Focus belongs to one entry; every other row reports -1. The stored index is capped on
    // reading but not altered: a stored 3 on an entry with two buttons yields 1.
    if (m_focusedButton < 0 || m_focusedId != item.id)
        return -1;
    // The entry may offer fewer buttons since it changed state: the last one keeps the focus.
    return std::min(m_focusedButton, static_cast<int>(buttons(item).size()) - 1);
}

QPixmap ItemRow::symbol(const QString &name, int size, qreal ratio, const QColor &colour) const
{
    // Everything that affects the picture is in the key. The colour includes its alpha, so a
    // palette change leads to a new drawing instead of one in the old colour.
    const QString key = name + QLatin1Char('/') + QString::number(size) + QLatin1Char('/')
                        + QString::number(ratio) + QLatin1Char('/') + colour.name(QColor::HexArgb);
    const auto found = m_symbols.constFind(key);
    if (found != m_symbols.cend())
        return *found;
    const QPixmap drawn = Symbols::pixmap(name, size, ratio, colour);
    m_symbols.insert(key, drawn);
    return drawn;
}

QPixmap ItemRow::placeholder(const QString &name, const QPalette &palette, qreal ratio) const
{
    // The prefix keeps frames apart from the bare symbols, which share the same cache.
    const QString key = QStringLiteral("frame/") + name + QLatin1Char('/') + QString::number(ratio)
                        + QLatin1Char('/') + palette.color(QPalette::Text).name(QColor::HexArgb);
    const auto found = m_symbols.constFind(key);
    if (found != m_symbols.cend())
        return *found;
    // Allocated in device pixels, 176 by 100 at a ratio of 2. Setting the ratio next lets the
    // drawing below keep to 88 by 50 coordinates.
    QPixmap frame((QSizeF(thumbSize) * ratio).toSize());
    frame.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, and the rounded corners leave some of it unpainted.
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = secondary(palette);
    tint.setAlphaF(0.15f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(QRect(QPoint(0, 0), thumbSize), 6, 6);
    const QPoint centre(thumbSize.width() / 2, thumbSize.height() / 2);
    painter.drawPixmap(QRect(centre - QPoint(11, 11), QSize(22, 22)),
                       symbol(name, 22, ratio, secondary(palette)));
    // Painting must end before the pixmap is copied into the cache and returned.
    painter.end();
    m_symbols.insert(key, frame);
    return frame;
}

// Pass a copy of the entry rather than a reference into the list, as editorEvent() does: the call
// may change or remove the original. Extraction is the one action that is only announced by a
// signal; the others go straight to the list.
void ItemRow::trigger(Action action, const Item &item)
{
    switch (action) {
    case Action::pause: m_list.pause(item.id); break;
    case Action::resume: m_list.resume(item.id); break;
    case Action::extractAudio: Q_EMIT extractAudioRequested(item.id); break;
    case Action::open: m_list.open(item); break;
    case Action::reveal: m_list.reveal(item); break;
    case Action::remove: m_list.remove(item.id); break;
    }
}

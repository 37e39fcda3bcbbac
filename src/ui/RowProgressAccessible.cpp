/*
 * Presents a row's progress to assistive technology as a read-only percentage. Nothing is cached:
 * validity, text and value are read from the entry at each call, and the spoken value is formatted
 * from currentValue(), so the two agree.
 */
#include "ui/RowProgressAccessible.h"

#include "model/Item.h"
#include "ui/ItemListView.h"

#include <QCoreApplication>

#include <cmath>

RowProgressAccessible::RowProgressAccessible(ItemListView *view, const QUuid &id,
                                             QAccessible::Id row)
    : RowPartAccessible(view, id, row)
{
}

bool RowProgressAccessible::shown(const Item &item)
{
    return item.state == Item::State::downloading || item.state == Item::State::paused;
}

bool RowProgressAccessible::isValid() const
{
    const Item *entry = item();
    // Once the entry leaves the downloading and paused states the bar turns invalid, unless it is
    // marked as leaving.
    return m_leaving || (entry && shown(*entry) && row() >= 0);
}

QString RowProgressAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    //: Accessible name of an entry's progress bar
    case QAccessible::Name: return QCoreApplication::translate("ItemRow", "Progress");
    case QAccessible::Value: {
        const QVariant value = currentValue();
        // Without an entry there is no number, and the text is empty rather than "0%".
        return value.isValid() ? QStringLiteral("%1%").arg(value.toDouble()) : QString();
    }
    default: return {};
    }
}

QRect RowProgressAccessible::rect() const
{
    // The bar reports the rectangle of its whole row.
    return onScreen(rowRect());
}

QAccessible::Role RowProgressAccessible::role() const
{
    return QAccessible::ProgressBar;
}

QAccessible::State RowProgressAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.readOnly = true;
    if (!m_view->isVisible())
        state.invisible = true;
    return state;
}

void *RowProgressAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Cast to the value interface first, as void * would lose the base's offset.
    return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this)
                                               : nullptr;
}

QVariant RowProgressAccessible::currentValue() const
{
    const Item *entry = item();
    if (!entry)
        return {};
    // NaN would pass through the clamp, so it counts as 0, and so does infinity.
    const double progress = std::isfinite(entry->progress) ? entry->progress : 0.0;
    // Rounds to a tenth of a percent: 0.4256 gives 425.6, then 426, then 42.6.
    return std::round(std::clamp(progress, 0.0, 1.0) * 1000) / 10;
}

// Ignored, in keeping with the readOnly flag in state().
void RowProgressAccessible::setCurrentValue(const QVariant &)
{
}

QVariant RowProgressAccessible::maximumValue() const
{
    return 100.0;
}

QVariant RowProgressAccessible::minimumValue() const
{
    return 0.0;
}

QVariant RowProgressAccessible::minimumStepSize() const
{
    return 0.0;
}

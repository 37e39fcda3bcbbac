#pragma once

#include "ui/RowPartAccessible.h"

#include <QAccessible>

// The progress bar of a running or paused entry's row for assistive technology: a progress
// bar whose value is the percentage done, read as such and announced as it grows. It is a
// child of the row, so that the row itself offers only the actions of its buttons.
class RowProgressAccessible : public RowPartAccessible, public QAccessibleValueInterface {
public:
    RowProgressAccessible(ItemListView *view, const QUuid &id, QAccessible::Id row);

    // The entry's row shows a progress bar now.
    static bool shown(const Item &item);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The progress in percent; it is read, never set.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;
};

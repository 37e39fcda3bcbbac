/*
 * Turns the store list's signals into Qt model notifications, changing its own row count only
 * between the matching begin and end calls. A view that asks during an announcement thus gets the
 * count it was last told of.
 */
#include "ui/ItemListModel.h"

#include "model/ItemList.h"

ItemListModel::ItemListModel(ItemList &list, QObject *parent)
    : QAbstractListModel(parent), m_list(list), m_rows(static_cast<int>(list.items().size()))
{
    connect(&list, &ItemList::itemInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        ++m_rows;
        endInsertRows();
    });
    connect(&list, &ItemList::itemRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        --m_rows;
        endRemoveRows();
    });
    connect(&list, &ItemList::itemChanged, this, [this](int row) {
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    });
    connect(&list, &ItemList::itemsReset, this, [this] {
        beginResetModel();
        m_rows = static_cast<int>(m_list.items().size());
        endResetModel();
    });
}

int ItemListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and the rows of a flat list have no children.
    return parent.isValid() ? 0 : m_rows;
}

const Item *ItemListModel::item(int row) const
{
    const QList<Item> &items = m_list.items();
    // Both upper bounds are needed: until m_rows catches up, the store holds one entry more after
    // an insertion and one fewer after a removal.
    if (row < 0 || row >= m_rows || row >= items.size())
        return nullptr;
    return &items[row];
}

const Item *ItemListModel::item(const QModelIndex &index) const
{
    return index.isValid() ? item(index.row()) : nullptr;
}

QVariant ItemListModel::data(const QModelIndex &index, int role) const
{
    const Item *entry = item(index);
    if (!entry)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return entry->title;
    default: return {};
    }
}

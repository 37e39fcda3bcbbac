#include "ui/ItemListModel.h"

#include "model/Store.h"

ItemListModel::ItemListModel(Store &store, QObject *parent)
    : QAbstractListModel(parent), m_store(store), m_rows(static_cast<int>(store.items().size()))
{
    connect(&store, &Store::itemInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        ++m_rows;
        endInsertRows();
    });
    connect(&store, &Store::itemRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        --m_rows;
        endRemoveRows();
    });
    connect(&store, &Store::itemChanged, this, [this](int row) {
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    });
    connect(&store, &Store::itemsReset, this, [this] {
        beginResetModel();
        m_rows = static_cast<int>(m_store.items().size());
        endResetModel();
    });
}

int ItemListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

const Item *ItemListModel::item(int row) const
{
    const QList<Item> &items = m_store.items();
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

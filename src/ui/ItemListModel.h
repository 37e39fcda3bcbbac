#pragma once

#include <QAbstractListModel>

class ItemList;
struct Item;

// The store's list as a Qt model, one row per entry in the store's order. It follows the
// store's row-by-row announcements, so a change to one entry touches one row only.
class ItemListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ItemListModel(ItemList &list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The entry shown in the row; none for a row the model has not caught up with yet.
    const Item *item(const QModelIndex &index) const;
    const Item *item(int row) const;
    ItemList &list() const { return m_list; }

private:
    ItemList &m_list;
    // The number of rows the views were told of. The store changes its list before it
    // announces the change, so this lags behind it for the length of one announcement.
    int m_rows = 0;
};

#pragma once

#include <QStackedWidget>

class ItemListView;
class QNetworkAccessManager;
class Store;

// The middle of the main window: the list of entries, or while it is empty a few words on
// what Nubito does.
class EntriesView : public QStackedWidget {
    Q_OBJECT
public:
    EntriesView(Store &store, QNetworkAccessManager &network, QWidget *parent = nullptr);

    ItemListView *list() const { return m_list; }

private:
    void refresh();

    Store &m_store;
    QWidget *m_placeholder = nullptr;
    ItemListView *m_list = nullptr;
};

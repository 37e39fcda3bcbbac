#pragma once

#include "ui/ItemRow.h"

#include <QListView>
#include <QUuid>

#include <optional>

class ItemListAccessible;
class ItemListModel;
class QMenu;
class QNetworkAccessManager;
class RowThumbnails;
class Store;
struct Item;

// The list of entries, newest first: one painted row per entry, all of one height, so that a
// list of thousands scrolls and follows progress without strain.
class ItemListView : public QListView {
    Q_OBJECT
public:
    // Thumbnails are loaded through network; none: the view keeps a manager of its own.
    explicit ItemListView(Store &store, QNetworkAccessManager *network = nullptr,
                          QWidget *parent = nullptr);
    ~ItemListView() override;

    ItemListModel &listModel() const { return *m_model; }
    ItemRow &row() const { return *m_row; }

    // The context menu of the entry, its actions wired to the store; the caller owns it.
    QMenu *menuFor(const Item &item, QWidget *parent = nullptr);

    // Carries out one of the entry's buttons as a click on it does; nothing when the entry
    // has gone or no longer offers it.
    void act(const QUuid &id, ItemRow::Action action);
    // What a key does to the current row while none of its buttons has the keyboard: Space
    // pauses or resumes (the row's first button, when it is one of those), Return opens a
    // finished entry, Delete removes. Assistive technology learns the row's keys from here.
    static std::optional<ItemRow::Action> actionForKey(const Item &entry, int key);
    // The button the keyboard has reached in the current row; -1 for the row itself.
    int focusedButton() const;

Q_SIGNALS:
    // The entry's sound is to be extracted, or its source file taken in again for a new
    // conversion.
    void extractAudioRequested(const QUuid &id);
    void convertAgainRequested(const QUrl &source);

protected:
    bool event(QEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void reset() override;

private:
    void repaintEntry(const QUuid &id);
    void hover(const QPoint &at);
    // Moves the keyboard along the current row's buttons; before the first is the row itself.
    void moveButtonFocus(int step);
    // The current entry, when it is also selected: the one the keys act on.
    const Item *chosenEntry() const;
    void showMenu(const QModelIndex &index, const QPoint &globalPos);
    // The list as assistive technology sees it; none while none listens.
    ItemListAccessible *accessible();

    Store &m_store;
    QNetworkAccessManager *m_ownNetwork = nullptr;
    RowThumbnails *m_thumbnails = nullptr;
    ItemListModel *m_model = nullptr;
    ItemRow *m_row = nullptr;
};

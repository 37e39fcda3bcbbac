#pragma once

#include <QListView>
#include <QUuid>

class ItemListModel;
class ItemRow;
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

Q_SIGNALS:
    // The entry's sound is to be extracted, or its source file taken in again for a new
    // conversion.
    void extractAudioRequested(const QUuid &id);
    void convertAgainRequested(const QUrl &source);

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void repaintEntry(const QUuid &id);
    void hover(const QPoint &at);

    Store &m_store;
    QNetworkAccessManager *m_ownNetwork = nullptr;
    RowThumbnails *m_thumbnails = nullptr;
    ItemListModel *m_model = nullptr;
    ItemRow *m_row = nullptr;
};

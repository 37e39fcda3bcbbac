#include "ui/ItemListView.h"

#include "model/Item.h"
#include "model/Store.h"
#include "platform/Ports.h"
#include "ui/ItemListModel.h"
#include "ui/ItemRow.h"
#include "ui/RowThumbnails.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QNetworkAccessManager>

ItemListView::ItemListView(Store &store, QNetworkAccessManager *network, QWidget *parent)
    : QListView(parent), m_store(store)
{
    if (!network)
        network = m_ownNetwork = new QNetworkAccessManager(this);
    m_thumbnails = new RowThumbnails(*network, QSize(88, 50), this);
    m_thumbnails->setDevicePixelRatio(devicePixelRatioF());
    m_model = new ItemListModel(store.list(), this);
    m_row = new ItemRow(store.list(), *m_thumbnails, this);
    setModel(m_model);
    setItemDelegate(m_row);

    setObjectName(QStringLiteral("itemList"));
    setAccessibleName(QStringLiteral("Downloads and conversions"));
    // One height for every row: the view lays out thousands without measuring each, and a
    // changed row repaints alone.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);

    connect(m_thumbnails, &RowThumbnails::arrived, this, &ItemListView::repaintEntry);
    connect(m_row, &ItemRow::extractAudioRequested, this, &ItemListView::extractAudioRequested);
}

ItemListView::~ItemListView() = default;

void ItemListView::repaintEntry(const QUuid &id)
{
    if (const auto row = m_store.list().index(id))
        update(m_model->index(*row));
}

void ItemListView::hover(const QPoint &at)
{
    const QModelIndex index = indexAt(at);
    const Item *entry = m_model->item(index);
    const QUuid before = m_row->hoveredId();
    const int button = entry ? m_row->buttonAt(visualRect(index), *entry, at) : -1;
    if (!m_row->setHovered(button >= 0 ? entry->id : QUuid(), button))
        return;
    repaintEntry(before);
    if (entry)
        update(index);
}

void ItemListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QList<int> &roles)
{
    // Every row has one height, so a changed entry never moves a row: repaint the changed row
    // alone, where QListView would lay out all rows again and repaint the whole list.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

bool ItemListView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
    case QEvent::Show: m_thumbnails->setDevicePixelRatio(devicePixelRatioF()); break;
    case QEvent::MouseMove: hover(static_cast<QMouseEvent *>(event)->position().toPoint()); break;
    case QEvent::Leave: hover(QPoint(-1, -1)); break;
    default: break;
    }
    return QListView::viewportEvent(event);
}

QMenu *ItemListView::menuFor(const Item &item, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const QUuid id = item.id;
    // Each action looks the entry up afresh: it may have changed or gone while the menu was
    // open.
    const auto withEntry = [this, id](auto &&act) {
        return [this, id, act] {
            if (const Item *current = m_store.list().item(id)) {
                const Item copy = *current;
                act(copy);
            }
        };
    };
    if (item.state == Item::State::done)
        menu->addAction(QStringLiteral("Open"), this,
                        withEntry([this](const Item &i) { m_store.list().open(i); }));
    if (ItemRow::canExtract(item))
        menu->addAction(QStringLiteral("Extract Audio…"), this,
                        withEntry([this](const Item &i) { Q_EMIT extractAudioRequested(i.id); }));
    menu->addAction(QStringLiteral("Show in Folder"), this,
                    withEntry([this](const Item &i) { m_store.list().reveal(i); }));
    const auto source = item.sourceURL();
    if (item.isLocal() && source && QFileInfo::exists(source->toLocalFile())) {
        menu->addAction(QStringLiteral("Show Original"), this, [this, source] {
            if (WorkspacePort *workspace = m_store.list().workspace())
                workspace->showInFolder(source->toLocalFile());
        });
        menu->addAction(QStringLiteral("Convert Again…"), this,
                        [this, source] { Q_EMIT convertAgainRequested(*source); });
    } else {
        menu->addAction(QStringLiteral("Copy Link"), this, [url = item.url] {
            auto *data = new QMimeData;
            data->setText(url);
            QGuiApplication::clipboard()->setMimeData(data);
        });
        menu->addAction(QStringLiteral("Download Again"), this,
                        [this, url = item.url] { m_store.linkIntake().setLink(url); });
    }
    menu->addSeparator();
    menu->addAction(QStringLiteral("Remove from List"), this,
                    [this, id] { m_store.list().remove(id); });
    return menu;
}

void ItemListView::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard the menu is for the current row, and opens over it.
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex index = keyboard ? currentIndex() : indexAt(event->pos());
    const Item *entry = m_model->item(index);
    if (!entry)
        return;
    setCurrentIndex(index);
    QMenu *menu = menuFor(*entry, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(keyboard ? viewport()->mapToGlobal(visualRect(index).center())
                         : event->globalPos());
}

void ItemListView::keyPressEvent(QKeyEvent *event)
{
    // Delete only: Backspace is pressed by habit while typing elsewhere, and must not remove
    // (and so cancel) a running download.
    if (event->key() == Qt::Key_Delete) {
        if (const Item *entry = m_model->item(currentIndex());
            entry && selectionModel()->isSelected(currentIndex())) {
            const QUuid id = entry->id;
            const int row = currentIndex().row();
            m_store.list().remove(id);
            // The next entry takes the selection, so Delete can go on down the list.
            const int next = std::min(row, m_model->rowCount() - 1);
            if (next >= 0)
                setCurrentIndex(m_model->index(next));
            event->accept();
            return;
        }
    }
    QListView::keyPressEvent(event);
}

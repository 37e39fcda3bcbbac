/*
 * Switches the middle of the window between two pages, a placeholder with an introduction and the
 * list of entries. Both are built once and kept, and refresh() picks the page from the store's
 * list whenever an entry comes or goes or the list is reset. Requests made in the list are passed
 * on to the store from here.
 */
#include "ui/EntriesView.h"

#include "model/Store.h"
#include "ui/ItemListView.h"
#include "ui/SymbolLabel.h"
#include "ui/TextStyles.h"

#include <QLabel>
#include <QVBoxLayout>

EntriesView::EntriesView(Store &store, QNetworkAccessManager &network, QWidget *parent)
    : QStackedWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("entries"));

    m_placeholder = new QWidget(this);
    m_placeholder->setObjectName(QStringLiteral("placeholder"));
    auto *column = new QVBoxLayout(m_placeholder);
    column->setContentsMargins(40, 24, 40, 24);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(new SymbolLabel(QStringLiteral("arrow.down.circle"), 44, m_placeholder), 0,
                      Qt::AlignHCenter);
    auto *title = new QLabel(tr("Save or convert video and audio"), m_placeholder);
    title->setObjectName(QStringLiteral("placeholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(TextStyles::scaled(17.5, QFont::DemiBold));
    column->addWidget(title);
    auto *description =
        new QLabel(tr("Paste a link from YouTube or another site, and Nubito extracts the video, "
                      "or just its sound, and saves it to your local machine.\n\nOr drop in a "
                      "video or audio file to extract the sound, change its format, trim it, or "
                      "make a video smaller."),
                   m_placeholder);
    description->setObjectName(QStringLiteral("placeholderDescription"));
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    TextStyles::makeSecondary(*description);
    column->addWidget(description);
    column->addStretch(1);
    addWidget(m_placeholder);

    m_list = new ItemListView(m_store, &network, this);
    connect(m_list, &ItemListView::extractAudioRequested, this,
            [this](const QUuid &id) { m_store.extractAudio(id); });
    // The source goes in as a list of one, by the same intake that takes dropped files.
    connect(m_list, &ItemListView::convertAgainRequested, this,
            [this](const QUrl &source) { m_store.fileIntake().addFiles({source}); });
    addWidget(m_list);

    const ItemList &items = m_store.list();
    // The page is chosen again only on these three signals, so a change in isRestored() shows only
    // when one of them follows it.
    connect(&items, &ItemList::itemInserted, this, &EntriesView::refresh);
    connect(&items, &ItemList::itemRemoved, this, &EntriesView::refresh);
    connect(&items, &ItemList::itemsReset, this, &EntriesView::refresh);
    refresh();
}

void EntriesView::refresh()
{
    // While the list is read, its place stays empty rather than saying that there is nothing.
    const ItemList &list = m_store.list();
    // No entries and not yet restored gives the blank list, no entries and restored gives the
    // placeholder, and a single entry is enough for the list in either case.
    setCurrentWidget(list.items().isEmpty() && list.isRestored() ? m_placeholder : m_list);
}

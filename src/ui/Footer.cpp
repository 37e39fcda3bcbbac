#include "ui/Footer.h"

#include "model/Store.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"
#include "ui/ElidedLabel.h"
#include "ui/FileChoice.h"
#include "ui/SymbolLabel.h"
#include "ui/TextStyles.h"
#include "ui/Widgets.h"

#include <QDir>
#include <QHBoxLayout>

namespace {

// The user's home folder at the start of a path written as "~".
QString abbreviated(const QString &path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

} // namespace

Footer::Footer(Store &store, FolderChooser &folderChooser, QWidget *parent)
    : QWidget(parent), m_store(store), m_folderChooser(folderChooser)
{
    setObjectName(QStringLiteral("footer"));
    setFont(TextStyles::callout());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(6);
    row->addWidget(new SymbolLabel(QStringLiteral("folder"), 16, this));
    m_folderText = new ElidedLabel(QString(), 1, this);
    m_folderText->setObjectName(QStringLiteral("folderText"));
    m_folderText->setElideMode(Qt::ElideMiddle);
    TextStyles::makeSecondary(*m_folderText);
    // As wide as its text, shortened only when the row runs out of room, so that "Change…"
    // sits right after it and the space opens before "Clear Finished".
    row->addWidget(m_folderText);
    m_change = new LinkButton(tr("Change…"), this);
    m_change->setObjectName(QStringLiteral("changeFolder"));
    m_change->setToolTip(tr("Choose the folder downloads are saved to"));
    connect(m_change, &QPushButton::clicked, this, &Footer::chooseFolder);
    row->addWidget(m_change);
    row->addStretch(1);
    m_clearFinished = new LinkButton(tr("Clear Finished"), this);
    m_clearFinished->setObjectName(QStringLiteral("clearFinished"));
    m_clearFinished->setToolTip(tr("Remove the finished entries from the list"));
    connect(m_clearFinished, &QPushButton::clicked, this,
            [this] { m_store.list().clearFinished(); });
    row->addWidget(m_clearFinished);

    const ItemList &items = m_store.list();
    connect(&items, &ItemList::itemInserted, this, [this] { refreshClearFinished(); });
    connect(&items, &ItemList::itemRemoved, this, [this] { refreshClearFinished(); });
    connect(&items, &ItemList::itemsReset, this, [this] { refreshClearFinished(); });
    connect(&items, &ItemList::itemChanged, this,
            [this](int changed) { refreshClearFinished(changed); });
    connect(&m_store.fileIntake(), &FileIntake::filesChanged, this, &Footer::refreshFolder);
    connect(&m_store.preferences(), &Preferences::changed, this, &Footer::refreshFolder);
    refreshFolder();
    refreshClearFinished();
}

void Footer::chooseFolder()
{
    const auto chosen =
        //: The button that takes the folder in the folder chooser
        m_folderChooser.chooseFolder(m_store.preferences().folder(), tr("Choose"));
    if (chosen && !chosen->isEmpty())
        m_store.preferences().setFolder(*chosen);
}

void Footer::refreshFolder()
{
    const Preferences &preferences = m_store.preferences();
    const bool beside =
        FileChoice::filesChosen(m_store) && preferences.saveBeside() && !preferences.askWhere();
    //: Where results go; %1 is a folder, such as ~/Downloads
    const QString savingTo = tr("Saving to %1");
    m_folderText->setText(beside ? tr("Saving next to the original")
                                 : savingTo.arg(abbreviated(preferences.folder())));
    m_change->setVisible(!beside);
}

void Footer::refreshClearFinished(std::optional<int> changedRow)
{
    const QList<Item> &items = m_store.list().items();
    if (changedRow && *changedRow >= 0 && *changedRow < items.size()) {
        // A progress line of one entry: only that entry can have newly finished.
        if (items[*changedRow].state == Item::State::done) {
            m_clearFinished->setVisible(true);
            return;
        }
        if (!m_clearFinished->isVisibleTo(this))
            return;
    }
    const bool shown = std::any_of(items.cbegin(), items.cend(), [](const Item &item) {
        return item.state == Item::State::done;
    });
    // The keyboard stays in the footer rather than jump to wherever Qt finds the next stop.
    if (!shown && m_clearFinished->hasFocus() && m_change->isVisibleTo(this))
        m_change->setFocus(Qt::OtherFocusReason);
    m_clearFinished->setVisible(shown);
}

/*
 * Builds the window's column of parts and connects window-wide input to them. The parts don't call
 * each other here: each gets the same store, and input such as a paste or a drop goes into the
 * store's intakes. Return is the exception, as it clicks the button of whichever row is in use.
 * The constructor builds and connects everything, while firstShown() does the work that has to
 * wait until the window is on screen.
 */
#include "ui/ContentView.h"

#include "engine/EngineManager.h"
#include "model/Store.h"
#include "ui/AccessibleWidgets.h"
#include "ui/ChoicePreview.h"
#include "ui/EngineBanner.h"
#include "ui/EntriesView.h"
#include "ui/FileChoice.h"
#include "ui/FileControls.h"
#include "ui/Footer.h"
#include "ui/LinkBar.h"
#include "ui/LinkControls.h"
#include "ui/LinkStretch.h"
#include "ui/SoundExtras.h"
#include "ui/Widgets.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QShortcut>
#include <QVBoxLayout>

ContentView::ContentView(Store &store, EngineManager &engine, FolderChooser &folderChooser,
                         QWidget *parent)
    : QWidget(parent), m_store(store), m_engine(engine)
{
    AccessibleWidgets::install();
    setObjectName(QStringLiteral("content"));
    setMinimumSize(580, 440);
    setAcceptDrops(true);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The banner shows itself only while the tools are not ready.
    m_banner = new EngineBanner(m_engine, this);
    root->addWidget(m_banner);

    auto *top = new QWidget(this);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(16, 16, 16, 16);
    topLayout->setSpacing(12);
    m_linkBar = new LinkBar(m_store, top);
    topLayout->addWidget(m_linkBar);
    m_preview = new ChoicePreview(m_store, m_network, top);
    topLayout->addWidget(m_preview);
    m_linkControls = new LinkControls(m_store, m_engine, top);
    topLayout->addWidget(m_linkControls);
    topLayout->addWidget(new LinkStretch(m_store, top));
    m_fileControls = new FileControls(m_store, m_engine, top);
    topLayout->addWidget(m_fileControls);
    m_soundExtras = new SoundExtras(m_store, top);
    topLayout->addWidget(m_soundExtras);
    // A list that can't be saved would be lost at the next start: the user hears of it.
    m_saveWarning = new WarningLabel(3, top);
    m_saveWarning->setObjectName(QStringLiteral("saveWarning"));
    topLayout->addWidget(m_saveWarning);
    root->addWidget(top);
    root->addWidget(divider(this));
    m_entries = new EntriesView(m_store, m_network, this);
    // The only part with a stretch factor, so the list takes the spare height when the window
    // grows.
    root->addWidget(m_entries, 1);
    root->addWidget(divider(this));
    m_footer = new Footer(m_store, folderChooser, this);
    root->addWidget(m_footer);

    connect(&m_store.list(), &ItemList::saveErrorChanged, this, &ContentView::refreshSaveWarning);
    // The signal reports only later changes, so an error that is already set has to be read once
    // here.
    refreshSaveWarning();

    // Ctrl+V anywhere pastes links and copied files alike.
    auto *paste = new QShortcut(QKeySequence::Paste, this);
    paste->setContext(Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, [this] { m_store.fileIntake().paste(); });
    // One rule for the whole window, whatever the desktop's theme lets a focused control do
    // with it: Space presses, ticks and opens the focused control, Return presses Download or
    // Convert. Only the list of entries keeps Return for itself.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                     QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)}) {
        auto *press = new QShortcut(keys, this);
        press->setContext(Qt::WindowShortcut);
        connect(press, &QShortcut::activated, this, &ContentView::pressDefaultButton);
    }

    m_linkBar->focusLink();
}

ContentView::~ContentView() = default;

Quality ContentView::quality() const
{
    return m_linkControls->quality();
}

void ContentView::firstShown()
{
    // The constructor itself does none of this, so creating the view neither reads the clipboard
    // nor starts an install.
    m_linkControls->startFromPreferred();
    m_store.linkIntake().checkClipboard();
    m_engine.ensureInstalled();
}

void ContentView::refreshSaveWarning()
{
    const auto &error = m_store.list().saveError();
    m_saveWarning->setVisible(error.has_value());
    // With no error the text is emptied as well, so an old message doesn't linger in the hidden
    // label.
    m_saveWarning->setText(error.value_or(QString()));
}

void ContentView::pressDefaultButton()
{
    QPushButton *button = FileChoice::filesChosen(m_store)
                              ? static_cast<QPushButton *>(m_fileControls->convertButton())
                              : m_linkControls->downloadButton();
    // isVisibleTo() asks about the rows between the button and this view, not whether the window
    // itself is on screen. click() then takes the same path as the mouse, through the clicked
    // signal.
    if (button->isVisibleTo(this) && button->isEnabled())
        button->click();
}

// A Return that a shortcut has handled doesn't arrive here as a key press. One that does come
// through, left over by a child, gets the same treatment and is accepted so that it goes no
// further up.
void ContentView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pressDefaultButton();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The file intake is asked first. If it refuses, a local first URL ends the drop, and a remote one
// becomes the link. Of several remote URLs only the first is used.
bool ContentView::drop(const QList<QUrl> &urls)
{
    if (m_store.fileIntake().addFiles(urls))
        return true;
    if (urls.isEmpty() || urls.first().isLocalFile())
        return false;
    // The absolute, percent-encoded form, as a browser hands the page over.
    m_store.linkIntake().setLink(urls.first().toString(QUrl::FullyEncoded));
    return true;
}

void ContentView::dragEnterEvent(QDragEnterEvent *event)
{
    // Any URLs are let in while dragging, since without this Qt would deliver no drop. Whether
    // they can be used is decided in drop().
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ContentView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ContentView::dropEvent(QDropEvent *event)
{
    if (drop(event->mimeData()->urls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

/*
 * Shows either an editable link or the name of the chosen files, with buttons to clear, paste and
 * choose. The store holds the truth: input goes to its link or file intake, whose change signals
 * call refresh, and refresh brings the widgets in line. An event filter on the edit field lets the
 * paste shortcut pass when the field is empty.
 */
#include "ui/LinkBar.h"

#include "model/Store.h"
#include "ui/ElidedLabel.h"
#include "ui/FileChoice.h"
#include "ui/SymbolLabel.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

LinkBar::LinkBar(Store &store, QWidget *parent) : FieldFrame(parent), m_store(store)
{
    setObjectName(QStringLiteral("linkField"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);

    m_symbol = new SymbolLabel(QStringLiteral("link"), 18, this);
    m_symbol->setObjectName(QStringLiteral("linkSymbol"));
    row->addWidget(m_symbol);

    m_fileName = new ElidedLabel(QString(), 1, this);
    m_fileName->setObjectName(QStringLiteral("fileName"));
    m_fileName->setElideMode(Qt::ElideMiddle);
    m_fileName->setFont(TextStyles::title3());
    // The file name and the edit field both get stretch 1. refresh shows one at a time and a
    // hidden widget takes no room, so the visible one fills the row.
    row->addWidget(m_fileName, 1);

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("link"));
    m_edit->setAccessibleName(tr("Link"));
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(tr("Paste a link, or drop in a video or audio file"));
    m_edit->setFont(TextStyles::title3());
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    // eventFilter sees the field's key events only through this.
    m_edit->installEventFilter(this);
    // A drop on the field follows the window's rule (files first, else the link replaces
    // the text) instead of being typed into the text.
    m_edit->setAcceptDrops(false);
    // textEdited is emitted for a person's typing but not for setText, so the text that refresh
    // puts in is not sent back to the store.
    connect(m_edit, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_store.linkIntake().setLink(text); });
    row->addWidget(m_edit, 1);

    m_spinner = new Spinner(this);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    row->addWidget(m_spinner);

    m_clear = new QToolButton(this);
    m_clear->setObjectName(QStringLiteral("clear"));
    //: Empties the link field
    m_clear->setAccessibleName(tr("Clear"));
    //: Empties the link field
    m_clear->setToolTip(tr("Clear"));
    m_clear->setAutoRaise(true);
    m_clear->setIcon(
        Symbols::icon(QStringLiteral("xmark.circle.fill"), SymbolIconEngine::Ink::secondary));
    m_clear->setIconSize(QSize(16, 16));
    m_clear->setCursor(Qt::ArrowCursor);
    // Borderless, but marked while it has the keyboard.
    m_clear->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid transparent; "
                       "border-radius: 3px; padding: 0; }"
                       "QToolButton:focus { border-color: palette(highlight); }"));
    connect(m_clear, &QToolButton::clicked, this, [this] {
        // One button serves both modes: it drops the files if there are any, otherwise it empties
        // the link.
        if (FileChoice::filesChosen(m_store))
            m_store.fileIntake().setFiles({});
        else
            m_store.linkIntake().setLink(QString());
        // The button hides once the link is empty, so the keyboard is handed to the field.
        m_edit->setFocus();
    });
    row->addWidget(m_clear);

    m_paste = new QPushButton(tr("Paste"), this);
    m_paste->setObjectName(QStringLiteral("paste"));
    m_paste->setToolTip(
        tr("Paste a link, or a video or audio file you copied in your file manager"));
    connect(m_paste, &QPushButton::clicked, this, [this] { m_store.fileIntake().paste(); });
    row->addWidget(m_paste);

    m_choose = new QPushButton(tr("Choose File…"), this);
    m_choose->setObjectName(QStringLiteral("chooseFile"));
    m_choose->setToolTip(tr("Choose a video or audio file on this computer to convert"));
    connect(m_choose, &QPushButton::clicked, this, [this] { m_store.fileIntake().chooseFiles(); });
    row->addWidget(m_choose);

    LinkIntake &link = m_store.linkIntake();
    FileIntake &files = m_store.fileIntake();
    connect(&link, &LinkIntake::linkChanged, this, &LinkBar::refresh);
    connect(&link, &LinkIntake::analyzingChanged, this, &LinkBar::refresh);
    connect(&files, &FileIntake::filesChanged, this, &LinkBar::refresh);
    connect(&files, &FileIntake::fileInfoChanged, this, &LinkBar::refresh);
    // The signals report only later changes; this call shows the state the store already has.
    refresh();
}

void LinkBar::focusLink()
{
    m_edit->setFocus();
}

void LinkBar::refresh()
{
    const bool files = FileChoice::filesChosen(m_store);
    m_fileName->setVisible(files);
    m_edit->setVisible(!files);
    if (files) {
        m_symbol->setSymbol(FileChoice::audioOnly(m_store) ? QStringLiteral("waveform")
                                                           : QStringLiteral("film"));
        const QList<QUrl> &chosen = m_store.fileIntake().files();
        // One file is shown by name, several by number: three files give the plural text with 3 in
        // place of %n.
        m_fileName->setText(chosen.size() == 1 ? chosen.first().fileName()
                                               : tr("%n files", nullptr, int(chosen.size())));
        // In file mode the spinner stays hidden even if a link is being analyzed, and Clear is
        // shown whatever the link holds. The early return keeps the link part below from undoing
        // this.
        m_spinner->hide();
        m_clear->show();
        return;
    }
    m_symbol->setSymbol(QStringLiteral("link"));
    const QString &link = m_store.linkIntake().link();
    // While a person types, the field already equals the link and is left alone. setText would
    // move the cursor to the end and drop the undo history, so it runs only for a link that came
    // from elsewhere.
    if (m_edit->text() != link) {
        const int cursor = m_edit->cursorPosition();
        m_edit->setText(link);
        // The old cursor position is kept as far as the new text allows: from 10 in a link of 4
        // characters it becomes 4.
        m_edit->setCursorPosition(std::min<int>(cursor, int(link.size())));
    }
    m_spinner->setVisible(m_store.linkIntake().analyzing());
    m_clear->setVisible(!link.isEmpty());
}

bool LinkBar::eventFilter(QObject *watched, QEvent *event)
{
    // In an empty link field Ctrl+V pastes as the Paste button does, so that copied files
    // are taken too; with text in the field it edits the text as usual.
    if (watched == m_edit && event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)
        && m_edit->text().isEmpty()) {
        // A line edit accepts this event to claim the key for itself. Ignoring it and returning
        // true keeps the field from seeing it, so the key remains free for a shortcut of the
        // window.
        event->ignore();
        return true;
    }
    return FieldFrame::eventFilter(watched, event);
}

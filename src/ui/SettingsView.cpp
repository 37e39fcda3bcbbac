/*
 * Builds the settings window and keeps it in step with what is stored. A change made in a control
 * goes to the preferences, the app updates or the engine settings; their change signals call
 * refresh(), which writes the stored values back into the controls. To keep that round from
 * feeding itself, refresh() blocks signals, or the control is connected to a signal that only the
 * user's own input sends. The speed figure takes a detour: typed text is kept aside until
 * commitRate() can read it as a rate.
 */
#include "ui/SettingsView.h"

#include "BuildConfig.h"
#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "engine/EngineSettings.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"
#include "ui/AccessibleWidgets.h"
#include "ui/AppUpdates.h"
#include "ui/FolderTabs.h"
#include "ui/TextStyles.h"
#include "ui/ToggleSwitch.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// These ids are stored in the preferences as the chosen tab. A stored id that matches neither of
// the other two opens the general tab, so renaming one loses the user's choice.
const QString generalTab = QStringLiteral("general");
const QString browserTab = QStringLiteral("browser");
const QString updatesTab = QStringLiteral("updates");

// The title is what the list shows; the value is what the preferences store and what refresh()
// searches for.
struct Browser {
    const char *title;
    const char *value;
};
// The browsers whose YouTube sign-in yt-dlp can borrow on this system.
constexpr Browser browsers[] = {
    {"None", ""},     {"Chrome", "chrome"}, {"Chromium", "chromium"}, {"Firefox", "firefox"},
    {"Edge", "edge"}, {"Brave", "brave"},   {"Opera", "opera"},       {"Vivaldi", "vivaldi"},
};

// A minimum, not a fixed height: a row grows when its label wraps to a second line.
constexpr int rowHeight = 36;

// A one-line text shortened in the middle when it does not fit; the whole text is its tip.
class PathLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Lets a layout squeeze the label down to 40 pixels; a plain QLabel would insist on room for
    // its whole text.
    QSize minimumSizeHint() const override { return {40, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override
    {
        // Room for the whole text and 4 pixels over. A layout that gives less gets the shortened
        // text.
        return {fontMetrics().horizontalAdvance(text()) + 4, QLabel::sizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // The text is shortened only for painting. text() keeps the whole path, and a change of
        // width needs no further bookkeeping.
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, width());
        painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, shown);
    }
};

// The rows of one form section on a softly filled rounded card, a hairline between rows.
class Card : public QWidget {
public:
    explicit Card(QWidget *parent) : QWidget(parent)
    {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        // With no spacing the rows touch, so a line drawn at a row's top edge lies exactly on the
        // boundary with the row above.
        m_layout->setSpacing(0);
    }

    void addRow(QWidget *row) { m_layout->addWidget(row); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Fill and outline are the text colour made nearly transparent, so the card darkens a
        // light theme and lightens a dark one without colours of its own.
        QColor ink = palette().color(QPalette::WindowText);
        QColor fill = ink;
        fill.setAlphaF(0.035f);
        QColor line = ink;
        line.setAlphaF(0.10f);
        QPainterPath shape;
        // The half-pixel inset keeps the 1-pixel outline sharp and inside the widget: at a width
        // of 100 the path runs from 0.5 to 99.5, and the stroke covers 0 to 1 and 99 to 100.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        painter.fillPath(shape, fill);
        painter.setPen(QPen(line, 1));
        painter.drawPath(shape);
        // Antialiasing would smear a hairline at a whole coordinate over two rows of pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Starts at the second row, since each line is drawn along the top of its row. A hidden
        // row gets none, so the speed warning's row leaves no stray line behind while it is
        // hidden.
        for (int i = 1; i < m_layout->count(); ++i) {
            const QWidget *row = m_layout->itemAt(i)->widget();
            if (row && row->isVisible())
                painter.drawLine(12, row->y(), width() - 12, row->y());
        }
    }

private:
    QVBoxLayout *m_layout;
};

// The link that can be dragged to a browser's bookmarks bar: it hands over the bookmarklet
// as plain text (and as a link, which some bookmarks bars want instead).
class BookmarkletLink : public QLabel {
public:
    BookmarkletLink(const QString &title, QWidget *parent) : QLabel(title, parent)
    {
        setObjectName(QStringLiteral("bookmarkletLink"));
        setAccessibleName(title);
        setToolTip(QCoreApplication::translate("SettingsView",
                                               "Drag this to your browser's bookmarks bar"));
        setCursor(Qt::OpenHandCursor);
        QPalette colours = palette();
        // The label holds plain text, not a rich-text link, so the link colour has to be given to
        // it as its text colour.
        colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
        setPalette(colours);
        QFont face = font();
        face.setWeight(QFont::Medium);
        setFont(face);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Remembers where the press began; an empty value means that no drag can start from here.
        if (event->button() == Qt::LeftButton)
            m_pressed = event->position().toPoint();
        QLabel::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        // Small movements still count as a click. With a start distance of 10, a move of 6 across
        // and 3 down makes 9 and is ignored; 6 and 4 make 10 and start the drag.
        if (!(event->buttons() & Qt::LeftButton) || !m_pressed
            || (event->position().toPoint() - *m_pressed).manhattanLength()
                   < QApplication::startDragDistance())
            return;
        // Cleared before exec(), which returns only when the drag is over, so that further moves
        // of the same press cannot start a second one.
        m_pressed.reset();
        auto *drag = new QDrag(this);
        // The drag takes ownership of the new mime data.
        drag->setMimeData(SettingsView::bookmarkletMimeData());
        drag->setPixmap(grab());
        // Offers both a copy and a link, and leaves the choice to the drop target.
        drag->exec(Qt::CopyAction | Qt::LinkAction);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_pressed.reset();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::optional<QPoint> m_pressed;
};

QLabel *captionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(TextStyles::caption());
    label->setWordWrap(true);
    TextStyles::makeSecondary(*label);
    return label;
}

QPushButton *button(const QString &text, QWidget *parent)
{
    auto *result = new QPushButton(text, parent);
    result->setAccessibleName(text);
    // In a dialog, an auto-default button is pressed by Return, which would set it off while the
    // user is finishing a text field.
    result->setAutoDefault(false);
    return result;
}

// A new label, read out by the same name.
void relabel(QPushButton &button, const QString &text)
{
    button.setText(text);
    button.setAccessibleName(text);
}

QWidget *row(QWidget *parent)
{
    auto *result = new QWidget(parent);
    result->setMinimumHeight(rowHeight);
    auto *layout = new QHBoxLayout(result);
    // The side margin of 12 matches the inset of the card's hairlines, so the lines start level
    // with the rows' contents.
    layout->setContentsMargins(12, 4, 12, 4);
    layout->setSpacing(8);
    return result;
}

QHBoxLayout *rowLayout(QWidget *row)
{
    // The cast holds only for widgets made by row(), which gives each of them a QHBoxLayout.
    return static_cast<QHBoxLayout *>(row->layout());
}

// A row with a text on the left and a control on the right.
QWidget *labelledRow(const QString &text, QWidget *control, QWidget *parent)
{
    QWidget *result = row(parent);
    auto *label = new QLabel(text, result);
    label->setWordWrap(true); // a long label in a wordy language takes a second line
    // As the label's buddy, the control receives the keyboard when a mnemonic in the label is
    // used.
    label->setBuddy(control);
    // Controls often arrive here without a parent, as those from makeSwitch() do; from now on the
    // row owns them.
    control->setParent(result);
    rowLayout(result)->addWidget(label, 1); // the room left of the control, wrapped only when full
    rowLayout(result)->addWidget(control);
    return result;
}

// The switch has no parent yet and shows no text itself. Callers read its accessible name back for
// the visible label, so that the two cannot differ.
ToggleSwitch *makeSwitch(const QString &text)
{
    auto *toggle = new ToggleSwitch;
    toggle->setAccessibleName(text);
    return toggle;
}

QLabel *valueLabel(const QString &objectName)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    // Lets the user select a version with the mouse and copy it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TextStyles::makeSecondary(*label);
    return label;
}

// One section of a grouped form: its header, its card of rows, its footer.
class Section {
public:
    // Header and card go into the form at once, so sections appear in the order they are
    // constructed. The object itself can be a local of the build function: the widgets belong to
    // the parent, and only pointers are kept here.
    Section(QVBoxLayout &form, const QString &header, QWidget *parent)
        : m_form(form), m_parent(parent)
    {
        auto *title = new QLabel(header, parent);
        title->setFont(TextStyles::scaled(13, QFont::DemiBold));
        title->setContentsMargins(4, 0, 0, 0);
        m_form.addWidget(title);
        m_form.addSpacing(6);
        m_card = new Card(parent);
        m_form.addWidget(m_card);
    }

    QWidget *add(QWidget *content)
    {
        // Rows are made as children of the form and move to the card here, which then owns and
        // paints behind them.
        content->setParent(m_card);
        m_card->addRow(content);
        return content;
    }

    QLabel *footer(const QString &text)
    {
        // The footer closes the section: 6 pixels tie it to the card above, and the 18 below set
        // it apart from the next header.
        m_form.addSpacing(6);
        QLabel *label = captionLabel(text, m_parent);
        label->setContentsMargins(4, 0, 4, 0);
        m_form.addWidget(label);
        m_form.addSpacing(18);
        return label;
    }

private:
    QVBoxLayout &m_form;
    QWidget *m_parent;
    Card *m_card;
};

// A form page: its own scroll background hidden, so the box shows through.
QScrollArea *page(QWidget *form)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The wheel scrolls it; the keyboard goes to its controls rather than stop on it unseen.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The form takes the width of the viewport, so its labels wrap to fit; with the horizontal bar
    // switched off, anything wider would be out of reach.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(form);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns the form's background filling on.
    form->setAutoFillBackground(false);
    return scroll;
}

QVBoxLayout *formLayout(QWidget *form)
{
    auto *layout = new QVBoxLayout(form);
    // No bottom margin is needed, because the last section's footer already ends with a gap of 18.
    layout->setContentsMargins(20, 18, 20, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

SettingsView::SettingsView(Preferences &preferences, EngineManager *engineManager,
                           AppUpdates &updates, FolderChooser &folderChooser, QWidget *parent)
    : QWidget(parent),
      m_preferences(preferences),
      m_engineManager(engineManager),
      m_updates(updates),
      m_folderChooser(folderChooser)
{
    AccessibleWidgets::install();
    setObjectName(QStringLiteral("settingsView"));
    setWindowTitle(tr("Settings"));
    // Made before the first refresh(), which reads the engine's version and state. The manager may
    // be null here, as the check further down shows.
    m_engine = new EngineSettings(preferences, engineManager, ToolUpdates::systemClock, this);

    // The tabs read and store the chosen tab through the two lambdas. The page callback must have
    // filled m_pages before refresh() runs at the end of this constructor, because refresh() uses
    // it unchecked.
    m_tabs = new FolderTabs(
        {[this] { return m_preferences.settingsTab(); },
         [this](const QString &id) { m_preferences.setSettingsTab(id); }},
        {{generalTab, tr("General")}, {browserTab, tr("Browser")}, {updatesTab, tr("Updates")}},
        [this] { return buildPages(); }, this);
    m_tabs->setFixedWidth(contentWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window follows the tab's height
    layout->addWidget(m_tabs);

    // Each source of change leads to the same full refresh, so no control needs update code of its
    // own.
    connect(&m_preferences, &Preferences::changed, this, &SettingsView::refresh);
    connect(&m_updates, &AppUpdates::changed, this, &SettingsView::refresh);
    connect(m_engine, &EngineSettings::versionChanged, this, &SettingsView::refresh);
    connect(m_engine, &EngineSettings::updatingChanged, this, &SettingsView::refresh);
    if (engineManager) {
        connect(engineManager, &EngineManager::installingChanged, this, &SettingsView::refresh);
        connect(engineManager, &EngineManager::readyChanged, this, &SettingsView::refresh);
    }
    // Every 30 seconds is enough for the "Last checked" text to grow older on screen. The timer
    // runs only between showEvent() and hideEvent().
    m_clock.setInterval(30000);
    connect(&m_clock, &QTimer::timeout, this, &SettingsView::refresh);
    // The controls were built without values; this fills them in.
    refresh();
}

SettingsView::~SettingsView() = default;

QWidget *SettingsView::buildPages()
{
    // The order in which the pages are added is the index that refresh() picks: 0 general, 1
    // browser, 2 updates. A new page needs its place there and in the list of heights too.
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("settingsPages"));
    m_pages->addWidget(page(buildGeneral()));
    m_pages->addWidget(page(buildBrowser()));
    m_pages->addWidget(page(buildUpdates()));
    return m_pages;
}

QWidget *SettingsView::buildGeneral()
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("generalForm"));
    QVBoxLayout *layout = formLayout(form);

    //: Heading of the settings about where files are saved
    Section saving(*layout, tr("Saving"), form);
    QWidget *folderRow = row(form);
    auto *folderLabel = new QLabel(tr("Download folder"), folderRow);
    m_folder = new PathLabel(folderRow);
    m_folder->setObjectName(QStringLiteral("folderPath"));
    // Keeps a long path from widening the row: its size hint is ignored and it takes the room that
    // the label and the button leave.
    m_folder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    TextStyles::makeSecondary(*m_folder);
    QPushButton *change = button(tr("Change…"), folderRow);
    connect(change, &QPushButton::clicked, this, &SettingsView::chooseFolder);
    rowLayout(folderRow)->addWidget(folderLabel);
    rowLayout(folderRow)->addWidget(m_folder, 1);
    rowLayout(folderRow)->addWidget(change);
    saving.add(folderRow);

    m_askWhere = makeSwitch(tr("Ask where to save each time"));
    m_saveBeside = makeSwitch(tr("Save converted files next to the original"));
    m_watchClipboard = makeSwitch(tr("Fill in YouTube links copied to the clipboard"));
    m_notify = makeSwitch(tr("Notify when entries finish"));
    m_keepAwake = makeSwitch(tr("Keep the computer awake while entries run"));
    // The order of this list is the order of the rows on the card.
    for (ToggleSwitch *toggle : {m_askWhere, m_saveBeside, m_watchClipboard, m_notify, m_keepAwake})
        saving.add(labelledRow(toggle->accessibleName(), toggle, form));
    // toggled is also sent when code sets the switch, which is why refresh() blocks the switches'
    // signals while it sets them.
    connect(m_askWhere, &ToggleSwitch::toggled, this,
            [this](bool on) { m_preferences.setAskWhere(on); });
    connect(m_saveBeside, &ToggleSwitch::toggled, this,
            [this](bool on) { m_preferences.setSaveBeside(on); });
    connect(m_watchClipboard, &ToggleSwitch::toggled, this,
            [this](bool on) { m_preferences.setWatchClipboard(on); });
    connect(m_notify, &ToggleSwitch::toggled, this,
            [this](bool on) { m_preferences.setNotify(on); });
    connect(m_keepAwake, &ToggleSwitch::toggled, this,
            [this](bool on) { m_preferences.setKeepAwake(on); });
    saving.footer(tr("Converted files are the sound or smaller copy you make from a "
                     "file on this computer. Otherwise they go in the download "
                     "folder."));

    Section subtitles(*layout, tr("Subtitles"), form);
    m_subLang = new QLineEdit;
    m_subLang->setAccessibleName(tr("Languages"));
    m_subLang->setFixedWidth(180);
    // textEdited is sent for the user's typing and not for setText(), so each keystroke is stored
    // while refresh() can fill the field without writing back.
    connect(m_subLang, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_preferences.setSubLang(text); });
    subtitles.add(labelledRow(tr("Languages"), m_subLang, form));
    subtitles.footer(tr("Language codes, comma-separated, e.g. en or en,fr. Saved as "
                        ".vtt beside the video."));

    //: Heading of the download speed settings
    Section speed(*layout, tr("Speed"), form);
    // The range is set before valueChanged is connected below. A new box holds 0, and a range that
    // leaves out 0 moves the value, which would otherwise be stored over the user's setting.
    const auto counter = [](const QString &name, Preferences::Range range) {
        auto *box = new QSpinBox;
        box->setAccessibleName(name);
        box->setRange(range.least, range.most);
        box->setFixedWidth(64);
        return box;
    };
    m_fragments = counter(tr("Fragments at once"), Preferences::fragmentsRange);
    m_entries = counter(tr("Entries at once"), Preferences::entriesRange);
    connect(m_fragments, &QSpinBox::valueChanged, this,
            [this](int count) { m_preferences.setConcurrentFragments(count); });
    connect(m_entries, &QSpinBox::valueChanged, this,
            [this](int count) { m_preferences.setConcurrentEntries(count); });
    speed.add(labelledRow(m_fragments->accessibleName(), m_fragments, form));
    speed.add(labelledRow(m_entries->accessibleName(), m_entries, form));
    m_speedLimit = makeSwitch(tr("Limit download speed"));
    connect(m_speedLimit, &ToggleSwitch::toggled, this,
            [this](bool on) { m_preferences.setSpeedLimit(on); });
    speed.add(labelledRow(m_speedLimit->accessibleName(), m_speedLimit, form));

    // Built by hand, since labelledRow() takes a single control and this row has a field and its
    // unit.
    QWidget *rateRow = row(form);
    auto *rateLabel = new QLabel(tr("Speed limit"), rateRow);
    m_rate = new QLineEdit(rateRow);
    m_rate->setObjectName(QStringLiteral("speedLimitRate"));
    m_rate->setAccessibleName(tr("Speed limit"));
    m_rate->setFixedWidth(90);
    m_rate->setAlignment(Qt::AlignRight);
    rateLabel->setBuddy(m_rate);
    // The flag tells refresh() to leave the field alone, so that a half-typed figure is not
    // replaced by the stored one.
    connect(m_rate, &QLineEdit::textEdited, this, [this] {
        m_rateTyped = true;
        refresh(); // says at once whether it is a rate
    });
    // Sent on Return and when the field loses the keyboard, so the rate is stored once, not at
    // each keystroke.
    connect(m_rate, &QLineEdit::editingFinished, this, &SettingsView::commitRate);
    m_rateUnit = new QComboBox(rateRow);
    m_rateUnit->setAccessibleName(tr("Speed limit unit"));
    // Each choice carries its unit as data, and refresh() finds it by that, so the order of the
    // list is free to change.
    for (const SpeedLimit::Unit unit : {SpeedLimit::Unit::megabytes, SpeedLimit::Unit::kilobytes})
        m_rateUnit->addItem(SpeedLimit::label(unit), static_cast<int>(unit));
    // activated answers only to the user, so refresh() may set the index freely. The unit is
    // stored first, because commitRate() reads the figure in the stored unit.
    connect(m_rateUnit, &QComboBox::activated, this, [this](int index) {
        m_preferences.setSpeedLimitUnit(
            static_cast<SpeedLimit::Unit>(m_rateUnit->itemData(index).toInt()));
        m_rateTyped = true; // the figure is read again in its new unit
        commitRate();
    });
    rowLayout(rateRow)->addWidget(rateLabel);
    rowLayout(rateRow)->addStretch(1);
    rowLayout(rateRow)->addWidget(m_rate);
    rowLayout(rateRow)->addWidget(m_rateUnit);
    speed.add(rateRow);
    // The warning has a row to itself, which refresh() shows or hides as a whole, so that no blank
    // row remains when the rate is fine.
    QWidget *warningRow = row(form);
    m_rateWarning = new WarningLabel(0, warningRow);
    m_rateWarning->setObjectName(QStringLiteral("speedLimitWarning"));
    rowLayout(warningRow)->addWidget(m_rateWarning, 1);
    speed.add(warningRow);
    speed.footer(tr(
        "A streamed video comes in pieces, and each download fetches this many of them at once; a "
        "plain file comes whole. Entries at once is how many downloads and conversions run side "
        "by side, and lowering it lets the running ones finish. A speed limit holds each download "
        "under its rate, fetching the pieces of a streamed video one at a time."));
    // Takes up the spare height, which keeps the sections together at the top.
    layout->addStretch(1);
    return form;
}

QWidget *SettingsView::buildBrowser()
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("browserForm"));
    QVBoxLayout *layout = formLayout(form);

    Section signIn(*layout, tr("Sign-in"), form);
    m_browser = new QComboBox;
    m_browser->setAccessibleName(tr("Use YouTube sign-in from"));
    //: The sign-in choice for no browser: yt-dlp signs in nowhere
    const QString none = tr("None");
    // A choice with an empty value shows the translated word, while browser names stay as they are
    // in all languages.
    for (const Browser &browser : browsers)
        m_browser->addItem(*browser.value ? QString::fromLatin1(browser.title) : none,
                           QString::fromLatin1(browser.value));
    m_browser->setMinimumWidth(140);
    connect(m_browser, &QComboBox::activated, this,
            [this](int index) { m_preferences.setBrowser(m_browser->itemData(index).toString()); });
    signIn.add(labelledRow(tr("Use YouTube sign-in from"), m_browser, form));
    signIn.footer(tr("Only needed for age-restricted, private or members-only "
                     "videos. Nubito borrows that browser's YouTube login."));

    //: Heading: a bookmark in the web browser that sends the page to Nubito
    Section bookmark(*layout, tr("Browser button"), form);
    QWidget *dragRow = row(form);
    auto *dragText = new QLabel(tr("Drag this to your browser's bookmarks bar:"), dragRow);
    dragText->setWordWrap(true);
    rowLayout(dragRow)->addWidget(dragText, 1);
    rowLayout(dragRow)->addWidget(
        new BookmarkletLink(QStringLiteral("\u2B07\uFE0E Nubito"), dragRow));
    bookmark.add(dragRow);
    QWidget *copyRow = row(form);
    // Kept as a member, because refresh() changes its text after a copy.
    m_copy = button(tr("Copy Bookmarklet Code"), copyRow);
    m_copy->setObjectName(QStringLiteral("copyBookmarklet"));
    connect(m_copy, &QPushButton::clicked, this, &SettingsView::copyBookmarklet);
    rowLayout(copyRow)->addWidget(m_copy);
    rowLayout(copyRow)->addStretch(1);
    bookmark.add(copyRow);
    bookmark.footer(tr("On any YouTube page, click the bookmark to send the video to "
                       "Nubito. If dragging doesn't work, make a new bookmark and "
                       "paste the copied code as its address."));
    layout->addStretch(1);
    return form;
}

QWidget *SettingsView::buildUpdates()
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("updatesForm"));
    QVBoxLayout *layout = formLayout(form);

    Section app(*layout, tr("App updates"), form);
    QLabel *version = valueLabel(QStringLiteral("appVersion"));
    // Set once, as the app's own version is fixed at build time; the engine's version below is
    // filled in by refresh().
    version->setText(appVersion());
    app.add(labelledRow(QStringLiteral("Nubito"), version, form));
    m_automatic = makeSwitch(tr("Check for new versions automatically"));
    // This switch goes to the update object, not to the preferences, and refresh() reads it back
    // from there.
    connect(m_automatic, &ToggleSwitch::toggled, this,
            [this](bool on) { m_updates.setAutomatic(on); });
    app.add(labelledRow(m_automatic->accessibleName(), m_automatic, form));
    QWidget *checkRow = row(form);
    m_checkNow = button(tr("Check Now"), checkRow);
    connect(m_checkNow, &QPushButton::clicked, this, [this] { m_updates.checkForUpdates(); });
    m_lastChecked = captionLabel(QString(), checkRow);
    m_lastChecked->setObjectName(QStringLiteral("lastChecked"));
    // captionLabel() wraps its text, but here it shares a line with the button and should stay on
    // it.
    m_lastChecked->setWordWrap(false);
    rowLayout(checkRow)->addWidget(m_checkNow);
    rowLayout(checkRow)->addStretch(1);
    rowLayout(checkRow)->addWidget(m_lastChecked);
    app.add(checkRow);
    // Empty for now: the text names the host that updates come from, and refresh() fills that in.
    m_updateFooter = app.footer(QString());
    m_updateFooter->setObjectName(QStringLiteral("appUpdatesFooter"));

    Section engine(*layout, tr("Download engine"), form);
    m_engineVersion = valueLabel(QStringLiteral("engineVersion"));
    engine.add(labelledRow(QStringLiteral("yt-dlp"), m_engineVersion, form));
    m_autoUpdate = makeSwitch(tr("Update automatically each week"));
    connect(m_autoUpdate, &ToggleSwitch::toggled, this,
            [this](bool on) { m_preferences.setAutoUpdate(on); });
    engine.add(labelledRow(m_autoUpdate->accessibleName(), m_autoUpdate, form));
    QWidget *buttonsRow = row(form);
    m_updateNow = button(tr("Update Now"), buttonsRow);
    m_updateNow->setObjectName(QStringLiteral("updateNow"));
    connect(m_updateNow, &QPushButton::clicked, this, [this] { m_engine->update(); });
    m_reinstall = button(tr("Reinstall Engine"), buttonsRow);
    connect(m_reinstall, &QPushButton::clicked, this, [this] { m_engine->reinstall(); });
    rowLayout(buttonsRow)->addWidget(m_updateNow);
    rowLayout(buttonsRow)->addWidget(m_reinstall);
    rowLayout(buttonsRow)->addStretch(1);
    engine.add(buttonsRow);
    // The address is escaped because it stands inside a quoted HTML attribute, where a bare quote
    // would end it early.
    QLabel *engineFooter =
        engine.footer(tr("yt-dlp is the free tool that does the downloading. A firewall such as "
                         "OpenSnitch may ask about it. It connects to GitHub for its own updates, "
                         "and to the sites you save from. <a href=\"%1\">More about this</a>")
                          .arg(Engine::firewallHelp().toHtmlEscaped()));
    engineFooter->setObjectName(QStringLiteral("engineFooter"));
    engineFooter->setTextFormat(Qt::RichText);
    // A click opens the address in the user's browser, with no slot needed here.
    engineFooter->setOpenExternalLinks(true);
    layout->addStretch(1);
    return form;
}

QString SettingsView::shownTab() const
{
    const QString tab = m_preferences.settingsTab();
    // Anything but the two named ids, an unknown one included, falls back to the general tab, so
    // refresh() has a page for whatever was stored.
    return tab == browserTab || tab == updatesTab ? tab : generalTab;
}

// Brings all three pages up to date from the stored state, whichever is shown. It runs on each
// change signal, on the timer and when the window is activated, so it has to be harmless to repeat
// and must not write to the preferences.
void SettingsView::refresh()
{
    const QString tab = shownTab();
    const int index = tab == browserTab ? 1 : (tab == updatesTab ? 2 : 0);
    m_pages->setCurrentIndex(index);
    const int heights[] = {generalHeight, browserHeight, updatesHeight};
    // Fixing the stack to the height of the current page makes the window follow, through the
    // layout's fixed-size constraint.
    m_pages->setFixedSize(contentWidth - 2, heights[index]);
    m_tabs->refresh();

    // General
    const QString folder = abbreviatedPath(m_preferences.folder());
    m_folder->setText(folder);
    m_folder->setToolTip(folder);
    const std::pair<ToggleSwitch *, bool> toggles[] = {
        {m_askWhere, m_preferences.askWhere()},
        {m_saveBeside, m_preferences.saveBeside()},
        {m_watchClipboard, m_preferences.watchClipboard()},
        {m_notify, m_preferences.notify()},
        {m_keepAwake, m_preferences.keepAwake()},
        {m_automatic, m_updates.automatic()},
        {m_autoUpdate, m_preferences.autoUpdate()},
    };
    for (const auto &[toggle, on] : toggles) {
        // Without the blocker, setChecked() would send toggled, store the value again and could
        // call back into this method. It lasts for one turn of the loop.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(on);
    }
    const QString languages = m_preferences.subLang();
    // Each keystroke is stored and leads back here. Setting the text again would throw the cursor
    // to the end, so it is done only when the text differs.
    if (m_subLang->text() != languages) {
        const QSignalBlocker quiet(m_subLang);
        m_subLang->setText(languages);
    }

    {
        // valueChanged is sent for values set by code as well, so both boxes are silenced until
        // the end of this block.
        const QSignalBlocker quietFragments(m_fragments);
        const QSignalBlocker quietEntries(m_entries);
        m_fragments->setValue(m_preferences.concurrentFragments());
        m_entries->setValue(m_preferences.concurrentEntries());
        const QSignalBlocker quietSwitch(m_speedLimit);
        m_speedLimit->setChecked(m_preferences.speedLimit());
    }
    // Below, the field is compared with this by the rate it reads as, not by its text, so another
    // spelling of the stored rate is left as it is.
    const SpeedLimit limit = m_preferences.speedLimitValue();
    m_rateUnit->setCurrentIndex(m_rateUnit->findData(static_cast<int>(limit.unit)));
    // What was typed stays until it is stored, or for the user to mend when it was refused;
    // otherwise the field shows the stored rate.
    if (!m_rateTyped && SpeedLimit::parseRate(m_rate->text(), limit.unit) != limit.rate)
        m_rate->setText(SpeedLimit::fieldText(limit.rate));
    // Judged from what the field shows, not from the stored rate, so the warning appears while the
    // user is still typing.
    const bool refused = !SpeedLimit::parseRate(m_rate->text(), limit.unit);
    m_rateWarning->setText(refused ? SpeedLimit::refusal() : QString());
    m_rateWarning->parentWidget()->setVisible(refused);
    // With the limit switched off, the figure and its unit stay visible but cannot be edited.
    m_rate->setEnabled(m_preferences.speedLimit());
    m_rateUnit->setEnabled(m_preferences.speedLimit());

    // Browser: a stored value that names none of the choices still shows as itself.
    {
        const QSignalBlocker quiet(m_browser);
        const QString browser = m_preferences.browser();
        // Removes the extra choice that an earlier refresh may have added. The table has 8
        // entries, so a ninth goes before the stored value is looked up again, and extras never
        // pile up.
        while (m_browser->count() > static_cast<int>(std::size(browsers)))
            m_browser->removeItem(m_browser->count() - 1);
        int found = m_browser->findData(browser);
        if (found < 0) {
            m_browser->addItem(browser, browser);
            found = m_browser->count() - 1;
        }
        m_browser->setCurrentIndex(found);
    }
    //: The button after it copied the code: "Copied"
    relabel(*m_copy, m_copied ? tr("Copied") : tr("Copy Bookmarklet Code"));

    // Updates
    m_checkNow->setEnabled(m_updates.canCheck());
    const auto lastCheck = m_updates.lastCheck();
    // Before the first check there is no time to tell, so the label is hidden rather than left
    // empty.
    m_lastChecked->setVisible(lastCheck.has_value());
    if (lastCheck)
        //: %1 says when, such as "5 minutes ago" or "yesterday"
        m_lastChecked->setText(
            tr("Last checked %1").arg(relativeTime(*lastCheck, QDateTime::currentDateTimeUtc())));
    m_updateFooter->setText(tr("Once a week Nubito asks %1 whether there's a newer "
                               "version. Nothing about you or your downloads is sent.")
                                .arg(m_updates.feedHost()));
    m_engineVersion->setText(m_engine->version());
    relabel(*m_updateNow, m_engine->updating() ? tr("Updating…") : tr("Update Now"));
    // The engine settings decide when an update or a reinstall is possible; the buttons only
    // mirror their answer.
    m_updateNow->setEnabled(m_engine->canUpdate());
    m_reinstall->setEnabled(m_engine->canReinstall());
}

void SettingsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The version is asked for on the first show only, not when the view is built. Later changes
    // to it reach the view through versionChanged.
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_engine->loadVersion();
        // The keyboard starts on the tabs, where it can be seen, not on a button below them.
        m_tabs->focusSelected();
    }
    // Nothing ticked while the view was hidden, so the refresh that follows also brings the
    // relative time up to date.
    m_clock.start();
    refresh();
}

void SettingsView::hideEvent(QHideEvent *event)
{
    // The window can be closed while the rate field still has the keyboard, so a typed figure is
    // stored here. One that cannot be read is kept, and shows again with its warning next time.
    commitRate();
    QWidget::hideEvent(event);
    m_clock.stop();
}

void SettingsView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event comes when the window loses activation too; only gaining it calls for a fresh
    // look.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refresh(); // another process may have written the preferences meanwhile
}

void SettingsView::chooseFolder()
{
    // An empty result leaves the stored folder as it was.
    const auto chosen = m_folderChooser.chooseFolder(m_preferences.folder(), tr("Choose"));
    if (chosen)
        m_preferences.setFolder(*chosen);
}

void SettingsView::commitRate()
{
    // editingFinished also comes when the user merely passes through the field, and hiding the
    // view calls this as well. Without new typing there is nothing to store.
    if (!m_rateTyped)
        return;
    const auto rate = SpeedLimit::parseRate(m_rate->text(), m_preferences.speedLimitValue().unit);
    if (!rate)
        return refresh(); // refused: it stays to mend, and is never passed on
    // Cleared before the rate is stored, because the refresh that follows rewrites the field only
    // when this flag is off.
    m_rateTyped = false;
    // An unchanged rate is not written again. refresh() is called directly instead, so the field
    // and the warning are still brought up to date.
    if (*rate == m_preferences.speedLimitValue().rate)
        return refresh();
    m_preferences.setSpeedLimitRate(*rate); // refreshes the view
}

void SettingsView::copyBookmarklet()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromLatin1(bookmarklet));
    // Set before refresh(), which picks the button's text by this flag.
    m_copied = true;
    refresh();
}

QString SettingsView::appVersion()
{
    return appVersion(QString::fromUtf8(BuildConfig::version),
                      QString::fromUtf8(BuildConfig::buildNumber));
}

QString SettingsView::appVersion(const QString &shortVersion, const QString &buildNumber)
{
    // Stands in for a missing part: "1.2" with no build number gives "1.2 (build ?)". Both parts
    // go to a single arg() call, so a percent sign in the first is not taken for a placeholder.
    const QString unknown = QStringLiteral("?");
    //: The version and the build number, such as "1.2 (build 40)"
    return tr("%1 (build %2)")
        .arg(shortVersion.isEmpty() ? unknown : shortVersion,
             buildNumber.isEmpty() ? unknown : buildNumber);
}

QMimeData *SettingsView::bookmarkletMimeData()
{
    // The caller owns the result; the drag in BookmarkletLink takes it over. The same code is set
    // as text and as a URL, and the target reads whichever it understands.
    auto *data = new QMimeData;
    const QString code = QString::fromLatin1(bookmarklet);
    data->setText(code);
    data->setUrls({QUrl(code)});
    return data;
}

QString SettingsView::abbreviatedPath(const QString &path)
{
    // With /home/me as home, /home/me/Videos becomes ~/Videos, while /home/media stays whole
    // because the match includes the slash. When home is the root folder, only the root itself is
    // shortened.
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (home != QLatin1String("/") && path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

QString SettingsView::relativeTime(const QDateTime &then, const QDateTime &now)
{
    // Positive when the moment lies in the past, negative when it is still to come; the sign picks
    // the wording and the absolute value picks the unit.
    const qint64 seconds = then.secsTo(now);
    const bool past = seconds >= 0;
    const qint64 span = std::llabs(seconds);
    // Months count as 30 days and years as 365, so 364 days reads "12 months ago" and 365 days
    // "last year".
    constexpr qint64 minute = 60, hour = 3600, day = 86400, week = 7 * day, month = 30 * day,
                     year = 365 * day;
    if (span < 1) {
        //: Just now, as in "Last checked now"
        return tr("now");
    }
    // Each unit's phrases, whole, so that every language can put the count where it belongs.
    // English says "1 minute" but "2 minutes": the one-count phrase is its own text, and each
    // language's plural forms come from its translation of the other.
    struct Unit {
        qint64 length;
        // A unit fills either the pair for a count of one or the pair of named phrases such as
        // "yesterday", and leaves the other pair null. The choice at the end relies on this: a
        // unit with neither would pass null to tr().
        const char *oneAgo, *manyAgo, *inOne, *inMany, *last, *next;
    };
    // Must stay sorted from the shortest unit to the longest, as the search below stops at the
    // first that is too long. The macros only mark the phrases for translation; tr() looks them up
    // at the end.
    static constexpr Unit units[] = {
        {1, QT_TR_N_NOOP("%n second ago"), QT_TR_N_NOOP("%n seconds ago"),
         QT_TR_N_NOOP("in %n second"), QT_TR_N_NOOP("in %n seconds"), nullptr, nullptr},
        {minute, QT_TR_N_NOOP("%n minute ago"), QT_TR_N_NOOP("%n minutes ago"),
         QT_TR_N_NOOP("in %n minute"), QT_TR_N_NOOP("in %n minutes"), nullptr, nullptr},
        {hour, QT_TR_N_NOOP("%n hour ago"), QT_TR_N_NOOP("%n hours ago"),
         QT_TR_N_NOOP("in %n hour"), QT_TR_N_NOOP("in %n hours"), nullptr, nullptr},
        {day, nullptr, QT_TR_N_NOOP("%n days ago"), nullptr, QT_TR_N_NOOP("in %n days"),
         QT_TR_NOOP("yesterday"), QT_TR_NOOP("tomorrow")},
        {week, nullptr, QT_TR_N_NOOP("%n weeks ago"), nullptr, QT_TR_N_NOOP("in %n weeks"),
         QT_TR_NOOP("last week"), QT_TR_NOOP("next week")},
        {month, nullptr, QT_TR_N_NOOP("%n months ago"), nullptr, QT_TR_N_NOOP("in %n months"),
         QT_TR_NOOP("last month"), QT_TR_NOOP("next month")},
        {year, nullptr, QT_TR_N_NOOP("%n years ago"), nullptr, QT_TR_N_NOOP("in %n years"),
         QT_TR_NOOP("last year"), QT_TR_NOOP("next year")},
    };
    std::size_t index = 0;
    // Finds the longest unit that fits. For 5400 seconds it passes the minute, reaches the hour
    // and stops before the day.
    while (index + 1 < std::size(units) && span >= units[index + 1].length)
        ++index;
    const Unit &unit = units[index];
    // Rounds down, so 5400 seconds is 1 hour. The cap keeps a huge span within the int that tr()
    // takes as its count.
    const auto count = static_cast<int>(std::min<qint64>(span / unit.length, INT_MAX));
    // Goes by elapsed time, not by the calendar: 47 hours is one whole day and reads "yesterday".
    if (count == 1 && unit.last)
        return tr(past ? unit.last : unit.next);
    if (count == 1)
        return tr(past ? unit.oneAgo : unit.inOne, nullptr, count);
    return tr(past ? unit.manyAgo : unit.inMany, nullptr, count);
}

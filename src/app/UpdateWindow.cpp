/*
 * Shows the outcome of an update check: a dialog offering a new version, or a message that there
 * is none or that the check failed. The driver keeps at most one dialog and one message, each
 * replaced by the next of its kind and deleted when closed. An update found while the driver is
 * held is parked until setHeld(false), unless the user asked for the check. Nothing here blocks:
 * the dialog's buttons, Escape and close button all go through choose(), whose signal carries the
 * answer to the caller's reply.
 */
#include "app/UpdateWindow.h"

#include "ui/AppIcon.h"
#include "ui/WebLink.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

QPushButton *button(const QString &text, QWidget *parent)
{
    auto *result = new QPushButton(text, parent);
    result->setAccessibleName(text);
    // In a dialog, push buttons are auto-default and take Enter when focused. Without that, Enter
    // goes to Download, the default button, and Space still presses the focused one.
    result->setAutoDefault(false);
    return result;
}

} // namespace

// Gives both versions the same number of parts, for display only: trailing zeros go, down to two
// parts, then the shorter is padded. "1.3" and "1.2.1" become "1.3.0" and "1.2.1"; "1.2.0" beside
// "1.3" becomes "1.2".
std::pair<QString, QString> UpdateWindow::alike(const QString &newVersion,
                                                const QString &currentVersion)
{
    // One to six numbers of at most nine digits, so toInt() below can't overflow. If either text
    // differs, such as "2.0b1", both are returned unchanged.
    static const QRegularExpression dotted(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,5}$"));
    if (!dotted.match(newVersion).hasMatch() || !dotted.match(currentVersion).hasMatch())
        return {newVersion, currentVersion};
    const auto parts = [](const QString &version) {
        QStringList numbers = version.split(QLatin1Char('.'));
        while (numbers.size() > 2 && numbers.constLast().toInt() == 0)
            numbers.removeLast();
        return numbers;
    };
    QStringList first = parts(newVersion);
    QStringList second = parts(currentVersion);
    while (first.size() < second.size())
        first.append(QStringLiteral("0"));
    while (second.size() < first.size())
        second.append(QStringLiteral("0"));
    return {first.join(QLatin1Char('.')), second.join(QLatin1Char('.'))};
}

UpdateWindow::UpdateWindow(const AppcastItem &item, const QString &currentVersion,
                           LinkOpener opener, QWidget *parent)
    : QDialog(parent), m_item(item), m_opener(std::move(opener))
{
    setObjectName(QStringLiteral("updateWindow"));
    setWindowTitle(tr("Software Update"));
    setWindowIcon(AppIcon::icon());

    auto *icon = new QLabel(this);
    icon->setPixmap(AppIcon::icon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);

    auto *heading = new QLabel(tr("A new version of Nubito is available."), this);
    heading->setObjectName(QStringLiteral("updateHeading"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.15);
    heading->setFont(headingFont);

    const auto [shownNew, shownCurrent] = alike(item.displayVersion(), currentVersion);
    // One arg() call fills both places in a single pass, so a "%2" inside the feed's version text
    // would stay as it is.
    auto *text = new QLabel(tr("Nubito %1 is available; you have %2. Would you like "
                               "to download it now?")
                                .arg(shownNew, shownCurrent),
                            this);
    text->setObjectName(QStringLiteral("updateText"));
    text->setWordWrap(true);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    texts->addWidget(heading);
    texts->addWidget(text);
    // An item without release notes has an empty URL, which isn't valid, and so gets no link.
    if (item.releaseNotesUrl.isValid()) {
        auto *notes = new WebLink(tr("Release Notes"), m_item.releaseNotesUrl, this);
        notes->setObjectName(QStringLiteral("releaseNotes"));
        notes->setOpener([this](const QUrl &url) { m_opener(url); });
        texts->addWidget(notes, 0, Qt::AlignLeft);
    }
    texts->addStretch(1);

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(icon);
    top->addLayout(texts, 1);

    auto *skip = button(tr("Skip This Version"), this);
    auto *later = button(tr("Remind Me Later"), this);
    //: Button: download the new version of Nubito
    auto *download = button(tr("Download"), this);
    download->setDefault(true);
    connect(skip, &QPushButton::clicked, this, [this] { choose(UpdaterUserDriver::Choice::skip); });
    connect(later, &QPushButton::clicked, this,
            [this] { choose(UpdaterUserDriver::Choice::remindLater); });
    // The link is opened first, because choose() ends the dialog.
    connect(download, &QPushButton::clicked, this, [this] {
        m_opener(m_item.downloadUrl);
        choose(UpdaterUserDriver::Choice::download);
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(skip);
    buttons->addStretch(1);
    buttons->addWidget(later);
    buttons->addWidget(download);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(18);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

void UpdateWindow::choose(UpdaterUserDriver::Choice choice)
{
    // Set before the signal goes out, so a done() reached from a receiver can't announce a second
    // choice.
    if (!m_chosen) {
        m_chosen = true;
        Q_EMIT chosen(choice);
    }
    // Calls the base class directly; the override below is for closings that carry no choice yet.
    QDialog::done(choice == UpdaterUserDriver::Choice::download ? Accepted : Rejected);
}

void UpdateWindow::done(int result)
{
    // The window's close button and Escape come here without a choice: later, then.
    if (!m_chosen)
        choose(UpdaterUserDriver::Choice::remindLater);
    else
        QDialog::done(result);
}

StandardUserDriver::StandardUserDriver(LinkOpener opener, QObject *parent)
    : QObject(parent), m_opener(std::move(opener))
{
    // UpdateWindow calls its opener unchecked, so an empty one is replaced here.
    if (!m_opener)
        m_opener = [](const QUrl &url) { QDesktopServices::openUrl(url); };
}

StandardUserDriver::~StandardUserDriver()
{
    // Both windows are made without a parent, so no other object deletes them when the driver
    // goes.
    delete m_window.data();
    delete m_message.data();
}

void StandardUserDriver::showUpdateFound(const AppcastItem &item, const QString &currentVersion,
                                         std::function<void(Choice)> reply)
{
    // The user's own check gets through the hold once, as the exchange uses up the flag. While
    // held, only the latest automatic find is kept.
    if (m_held && !std::exchange(m_userAsked, false)) {
        m_waiting = Waiting{item, currentVersion, std::move(reply)};
        return;
    }
    // When not held, the condition above stops before its exchange, so the flag is cleared here.
    m_userAsked = false;
    showWindow(item, currentVersion, std::move(reply));
}

void StandardUserDriver::setHeld(bool held)
{
    m_held = held;
    if (!held && m_waiting) {
        // Emptied before showing, so a repeated setHeld(false) doesn't show the same update again.
        Waiting waiting = *std::exchange(m_waiting, std::nullopt);
        showWindow(waiting.item, waiting.currentVersion, std::move(waiting.reply));
    }
}

void StandardUserDriver::showWindow(const AppcastItem &item, const QString &currentVersion,
                                    std::function<void(Choice)> reply)
{
    delete m_window.data();
    m_window = new UpdateWindow(item, currentVersion, m_opener);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_window.data(), &UpdateWindow::chosen, this,
            [reply = std::move(reply)](Choice choice) { reply(choice); });
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void StandardUserDriver::showUpToDate(const QString &currentVersion)
{
    // The user's check has its answer; a flag left set would let a later automatic find through
    // the hold.
    m_userAsked = false;
    showMessage(false, tr("You're up to date."),
                tr("Nubito %1 is the newest version.").arg(currentVersion));
}

void StandardUserDriver::showCheckFailed(const QString &message)
{
    m_userAsked = false;
    showMessage(true, tr("Nubito couldn't check for updates."), message);
}

void StandardUserDriver::showMessage(bool failure, const QString &text, const QString &detail)
{
    delete m_message.data();
    m_message = new QMessageBox(failure ? QMessageBox::Warning : QMessageBox::Information,
                                tr("Check for Updates"), text, QMessageBox::Ok);
    m_message->setObjectName(QStringLiteral("updateMessage"));
    m_message->setInformativeText(detail);
    m_message->setWindowIcon(AppIcon::icon());
    m_message->setAttribute(Qt::WA_DeleteOnClose);
    m_message->setWindowModality(Qt::NonModal);
    m_message->show();
}

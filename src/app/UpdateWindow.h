#pragma once

#include "app/Updater.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <optional>

#include <functional>

#include <QMessageBox>

// Opens a link in the user's browser.
using LinkOpener = std::function<void(const QUrl &)>;

// The window of a found release: its version, its release notes, and the choices to
// download it, to be reminded later or to skip that version. Closing it means later.
class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    UpdateWindow(const AppcastItem &item, const QString &currentVersion, LinkOpener opener,
                 QWidget *parent = nullptr);

    // The two versions written the same way, so that "1.1" stands beside "1.0" rather than
    // "1.0.0": trailing zero parts beyond the second are dropped, then the shorter is filled
    // up with zeros. Versions that are not dotted numbers stay as they are.
    static std::pair<QString, QString> alike(const QString &newVersion,
                                             const QString &currentVersion);

Q_SIGNALS:
    // Sent once, when the user has chosen; a download has been opened already.
    void chosen(UpdaterUserDriver::Choice choice);

protected:
    void done(int result) override;

private:
    void choose(UpdaterUserDriver::Choice choice);

    AppcastItem m_item;
    LinkOpener m_opener;
    bool m_chosen = false;
};

// The updater's own user interface: the release window and the short messages of a check
// the user asked for. Each is a window of its own that does not block the application.
class StandardUserDriver : public QObject, public UpdaterUserDriver {
    Q_OBJECT
public:
    // Links open with the opener; none: the desktop's browser.
    explicit StandardUserDriver(LinkOpener opener = {}, QObject *parent = nullptr);
    ~StandardUserDriver() override;

    void showUpdateFound(const AppcastItem &item, const QString &currentVersion,
                         std::function<void(Choice)> reply) override;
    void showUpToDate(const QString &currentVersion) override;
    void showCheckFailed(const QString &message) override;

    // What is on screen now, if anything.
    UpdateWindow *window() const { return m_window; }
    QMessageBox *message() const { return m_message; }

    // While held, a release that a check nobody asked for finds waits, and shows when the
    // hold ends: the first start's setup is not interrupted by a window taking the keyboard.
    void setHeld(bool held);
    // The next check is the user's: what it finds shows at once, held or not.
    void userAsked() { m_userAsked = true; }

private:
    void showMessage(bool failure, const QString &text, const QString &detail);
    void showWindow(const AppcastItem &item, const QString &currentVersion,
                    std::function<void(Choice)> reply);

    struct Waiting {
        AppcastItem item;
        QString currentVersion;
        std::function<void(Choice)> reply;
    };

    LinkOpener m_opener;
    bool m_held = false;
    bool m_userAsked = false;
    std::optional<Waiting> m_waiting;
    QPointer<UpdateWindow> m_window;
    QPointer<QMessageBox> m_message;
};

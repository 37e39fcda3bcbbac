#include "platform/DesktopPorts.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>

QString SystemClipboard::text() const
{
    if (!QGuiApplication::instance())
        return {};
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

std::optional<QString> DialogFolderChooser::chooseFolder(const QString &startFolder,
                                                         const QString &confirmText)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, confirmText);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

namespace {

// Long enough for a file manager that D-Bus has to start first.
constexpr int fileManagerTimeout = 10000;

void openWith(const DesktopWorkspace::Opener &opener, const QUrl &url)
{
    if (opener)
        opener(url);
    else
        QDesktopServices::openUrl(url);
}

} // namespace

DesktopWorkspace::DesktopWorkspace(QDBusConnection bus, Opener opener)
    : m_bus(std::move(bus)), m_opener(std::move(opener))
{
}

void DesktopWorkspace::showInFolder(const QString &filePath)
{
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(filePath).absolutePath());
    const QDBusConnection bus = m_bus ? *m_bus : QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        open(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded)}
         << QString(); // no startup notification id
    // Asynchronous: a slow or hung file manager must not freeze the window.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, fileManagerTimeout));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [opener = m_opener, folder](QDBusPendingCallWatcher *finished) {
                         if (finished->isError())
                             openWith(opener, folder);
                         finished->deleteLater();
                     });
}

void DesktopWorkspace::open(const QUrl &url)
{
    openWith(m_opener, url);
}

#include "platform/DesktopPorts.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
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

void DesktopWorkspace::showInFolder(const QString &filePath)
{
    QDBusInterface fileManager(QStringLiteral("org.freedesktop.FileManager1"),
                               QStringLiteral("/org/freedesktop/FileManager1"),
                               QStringLiteral("org.freedesktop.FileManager1"),
                               QDBusConnection::sessionBus());
    if (fileManager.isValid()) {
        const QDBusReply<void> reply = fileManager.call(
            QStringLiteral("ShowItems"),
            QStringList{QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded)}, QString());
        if (reply.isValid())
            return;
    }
    open(QUrl::fromLocalFile(QFileInfo(filePath).path()));
}

void DesktopWorkspace::open(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

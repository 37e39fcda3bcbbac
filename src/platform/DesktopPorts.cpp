#include "platform/DesktopPorts.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QMimeDatabase>

QString SystemClipboard::text() const
{
    if (!QGuiApplication::instance())
        return {};
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QList<QUrl> SystemClipboard::fileUrls() const
{
    if (!QGuiApplication::instance())
        return {};
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasUrls())
        return {};
    QList<QUrl> files = data->urls();
    files.removeIf([](const QUrl &url) { return !url.isLocalFile(); });
    return files;
}

bool SystemClipboard::readable() const
{
    if (!QGuiApplication::instance())
        return false;
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
           || QGuiApplication::focusWindow() != nullptr;
}

namespace {

// The folder itself, else the nearest one above it that exists, else the home folder: a
// chooser asked to open where nothing is opens in the working folder.
QString existingFolder(const QString &folder)
{
    if (folder.isEmpty())
        return QDir::homePath();
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(path).isDir() && path != QLatin1String("/"))
        path = QFileInfo(path).path();
    return QFileInfo(path).isDir() ? path : QDir::homePath();
}

// The active window as the portal names a parent ("x11:" and its id); Wayland needs a handle
// Qt 6.4 can't export, so there the chooser has no parent.
QString parentWindow()
{
    const QWidget *window = QApplication::activeWindow();
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return QStringLiteral("x11:") + QString::number(window->winId(), 16);
}

} // namespace

DialogFileChooser::DialogFileChooser() : m_sandboxed(PortalFileChooser::sandboxed())
{
}

DialogFileChooser::DialogFileChooser(const QDBusConnection &bus, bool sandboxed)
    : m_portal(bus), m_sandboxed(sandboxed)
{
}

QList<QUrl> DialogFileChooser::chooseFiles(const QString &startFolder, const QString &message,
                                           const QString &confirmText,
                                           const QStringList &extraExtensions)
{
    if (m_sandboxed) {
        //: The name filter of the desktop's file chooser
        PortalFileChooser::Filter media{
            QCoreApplication::translate("DesktopPorts", "Video and audio"),
            {{PortalFileChooser::Rule::mediaType, QStringLiteral("video/*")},
             {PortalFileChooser::Rule::mediaType, QStringLiteral("audio/*")}}};
        for (const QString &extension : extraExtensions)
            media.rules.append({PortalFileChooser::Rule::glob, QStringLiteral("*.") + extension});
        PortalFileChooser::Request request;
        request.parentWindow = parentWindow();
        request.title = message;
        request.acceptLabel = confirmText;
        request.startFolder = existingFolder(startFolder);
        request.multiple = true;
        request.filters = {media,
                           {QCoreApplication::translate("DesktopPorts", "All files"),
                            {{PortalFileChooser::Rule::glob, QStringLiteral("*")}}}};
        if (const auto chosen = m_portal.choose(request))
            return *chosen;
    }
    // Every name pattern of the audio and video types the system knows, and the extensions
    // that are taken without asking for a type.
    QStringList patterns;
    for (const QMimeType &type : QMimeDatabase().allMimeTypes()) {
        if (type.name().startsWith(QLatin1String("audio/"))
            || type.name().startsWith(QLatin1String("video/")))
            patterns << type.globPatterns();
    }
    for (const QString &extension : extraExtensions)
        patterns << QStringLiteral("*.") + extension;
    patterns.removeDuplicates();
    patterns.sort();

    QFileDialog dialog(QApplication::activeWindow(), message, existingFolder(startFolder));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setLabelText(QFileDialog::Accept, confirmText);
    dialog.setNameFilters({QCoreApplication::translate("DesktopPorts", "Video and audio (%1)")
                               .arg(patterns.join(QLatin1Char(' '))),
                           QCoreApplication::translate("DesktopPorts", "All files (*)")});
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedUrls();
}

DialogFolderChooser::DialogFolderChooser() : m_sandboxed(PortalFileChooser::sandboxed())
{
}

DialogFolderChooser::DialogFolderChooser(const QDBusConnection &bus, bool sandboxed)
    : m_portal(bus), m_sandboxed(sandboxed)
{
}

std::optional<QString> DialogFolderChooser::chooseFolder(const QString &startFolder,
                                                         const QString &confirmText)
{
    if (m_sandboxed) {
        PortalFileChooser::Request request;
        request.parentWindow = parentWindow();
        request.acceptLabel = confirmText;
        request.startFolder = existingFolder(startFolder);
        request.folders = true;
        if (const auto chosen = m_portal.choose(request)) {
            if (chosen->isEmpty())
                return std::nullopt;
            return chosen->constFirst().toLocalFile();
        }
    }
    QFileDialog dialog(QApplication::activeWindow(), QString(), existingFolder(startFolder));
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

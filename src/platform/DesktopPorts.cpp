#include "platform/DesktopPorts.h"

#include "platform/DesktopLook.h"
#include "platform/PortalFileChooser.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QMimeDatabase>

QString SystemClipboard::text() const
{
    // The clipboard needs an application object; without one it reads as empty.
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
    // Of a copied mix of files and web addresses, only the files remain.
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

// Under GNOME, where Qt's gtk3 theme and its GTK chooser are not loaded, the chooser is
// GNOME's own, through the desktop portal; so it is in a sandbox (Flatpak, Snap), where only
// the portal reaches the files outside. None when no portal answers.
std::optional<QList<QUrl>> portalChoice(PortalFileChooser::Request request)
{
    if (!DesktopLook::replacesGtkTheme() && !PortalFileChooser::sandboxed())
        return std::nullopt;
    QWidget *parent = QApplication::activeWindow();
    if (parent && QGuiApplication::platformName() == QLatin1String("xcb"))
        request.parentWindow = QStringLiteral("x11:") + QString::number(parent->winId(), 16);
    // Modal as Qt's own choosers are: a dialog that is never drawn holds the windows' input.
    QDialog blocker(parent);
    blocker.setAttribute(Qt::WA_DontShowOnScreen);
    blocker.setModal(true);
    blocker.show();
    PortalFileChooser chooser(QDBusConnection::sessionBus());
    return chooser.choose(request);
}

} // namespace

QList<QUrl> DialogFileChooser::chooseFiles(const QString &startFolder, const QString &message,
                                           const QString &confirmText,
                                           const QStringList &extraExtensions)
{
    PortalFileChooser::Request request;
    request.title = message;
    request.folder = existingFolder(startFolder);
    request.acceptLabel = confirmText;
    request.multiple = true;
    QStringList globs;
    for (const QString &extension : extraExtensions)
        globs << QStringLiteral("*.") + extension;
    // The portal's chooser shows a filter's name alone, and matches types rather than names.
    request.filters = {
        {QCoreApplication::translate("DesktopPorts", "Video and audio"),
         {QStringLiteral("video/*"), QStringLiteral("audio/*")},
         globs},
        {QCoreApplication::translate("DesktopPorts", "All files"), {}, {QStringLiteral("*")}}};
    if (auto chosen = portalChoice(request))
        return *chosen;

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

std::optional<QString> DialogFolderChooser::chooseFolder(const QString &startFolder,
                                                         const QString &confirmText)
{
    // A window of its own with a title: what a window list and a screen reader say of it.
    //: Title of the folder chooser
    const QString title = QCoreApplication::translate("DialogFolderChooser", "Choose a Folder");
    PortalFileChooser::Request request;
    request.title = title;
    request.acceptLabel = confirmText;
    request.folder = existingFolder(startFolder);
    request.directory = true;
    if (const auto chosen = portalChoice(request)) {
        if (chosen->isEmpty())
            return std::nullopt;
        return chosen->constFirst().toLocalFile();
    }

    QFileDialog dialog(QApplication::activeWindow(), title, existingFolder(startFolder));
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

// An empty opener means the desktop's default application. A free function, so that the D-Bus
// reply can use it without a DesktopWorkspace.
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
    // With no bus there is nobody to ask, so the folder opens right away.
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
    // The lambda holds copies of the opener and the folder rather than this, so a reply may arrive
    // after the workspace is gone. The watcher has no parent and must delete itself.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [opener = m_opener, folder](QDBusPendingCallWatcher *finished) {
                         // A missing service, a refusal and a reply that takes longer than the
                         // 10000 ms all arrive here as errors.
                         if (finished->isError())
                             openWith(opener, folder);
                         finished->deleteLater();
                     });
}

void DesktopWorkspace::open(const QUrl &url)
{
    openWith(m_opener, url);
}

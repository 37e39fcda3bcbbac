#pragma once

#include "platform/PortalFileChooser.h"
#include "platform/Ports.h"

#include <QDBusConnection>

#include <functional>

// The desktop's own clipboard, folder chooser and file manager.

class SystemClipboard final : public ClipboardPort {
public:
    QString text() const override;
    QList<QUrl> fileUrls() const override;
    bool readable() const override;
};

// The desktop's own choosers: Qt's dialog, or in a sandbox (Flatpak, Snap) the portal's, so that
// the files outside the sandbox can be reached.
class DialogFolderChooser final : public FolderChooser {
public:
    DialogFolderChooser();
    // The portal's bus, and whether to use it; for tests.
    DialogFolderChooser(const QDBusConnection &bus, bool sandboxed);

    std::optional<QString> chooseFolder(const QString &startFolder,
                                        const QString &confirmText) override;

private:
    PortalFileChooser m_portal;
    bool m_sandboxed;
};

class DialogFileChooser final : public FileChooser {
public:
    DialogFileChooser();
    // The portal's bus, and whether to use it; for tests.
    DialogFileChooser(const QDBusConnection &bus, bool sandboxed);

    QList<QUrl> chooseFiles(const QString &startFolder, const QString &message,
                            const QString &confirmText,
                            const QStringList &extraExtensions) override;

private:
    PortalFileChooser m_portal;
    bool m_sandboxed;
};

class DesktopWorkspace final : public WorkspacePort {
public:
    using Opener = std::function<void(const QUrl &)>;

    // The session bus, reached only when first needed, and the desktop's default applications.
    DesktopWorkspace() = default;
    // The bus where the file manager listens, and what opens a URL; tests hand their own.
    explicit DesktopWorkspace(QDBusConnection bus, Opener opener = {});

    // Asks the file manager over D-Bus without waiting for it; when none answers, or it
    // refuses, opens the file's folder instead.
    void showInFolder(const QString &filePath) override;
    void open(const QUrl &url) override;

private:
    std::optional<QDBusConnection> m_bus;
    Opener m_opener;
};

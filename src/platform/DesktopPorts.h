#pragma once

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

class DialogFolderChooser final : public FolderChooser {
public:
    std::optional<QString> chooseFolder(const QString &startFolder,
                                        const QString &confirmText) override;
};

class DialogFileChooser final : public FileChooser {
public:
    QList<QUrl> chooseFiles(const QString &startFolder, const QString &message,
                            const QString &confirmText,
                            const QStringList &extraExtensions) override;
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

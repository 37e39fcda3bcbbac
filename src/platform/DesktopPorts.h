#pragma once

#include "platform/Ports.h"

// The desktop's own clipboard, folder chooser and file manager.

class SystemClipboard final : public ClipboardPort {
public:
    QString text() const override;
};

class DialogFolderChooser final : public FolderChooser {
public:
    std::optional<QString> chooseFolder(const QString &startFolder,
                                        const QString &confirmText) override;
};

class DesktopWorkspace final : public WorkspacePort {
public:
    // Asks the file manager over D-Bus; without one, opens the folder.
    void showInFolder(const QString &filePath) override;
    void open(const QUrl &url) override;
};

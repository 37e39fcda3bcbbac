#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The desktop facilities the model needs, each behind a small interface so that tests can
// stand in for them.

class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    // The plain text on the clipboard, empty when there is none.
    virtual QString text() const = 0;
    // The local files copied in a file manager (text/uri-list), in order.
    virtual QList<QUrl> fileUrls() const { return {}; }
    // Whether what text() gives is what is on the clipboard: a Wayland compositor hands the
    // clipboard only to a window that has the keyboard focus.
    virtual bool readable() const { return true; }
};

class BadgePort {
public:
    virtual ~BadgePort() = default;
    // A count on the launcher icon, or no badge at all.
    virtual void setCount(std::optional<int> count) = 0;
};

class AwakePort {
public:
    virtual ~AwakePort() = default;
    // Keeps the computer from suspending or sleeping when idle, telling the desktop why, until
    // release. Holding again while held only changes the reason.
    virtual void hold(const QString &reason) = 0;
    virtual void release() = 0;
};

class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // A modal chooser of folders only, where new folders may be made, opened in startFolder
    // (or the nearest folder above it that exists). None when cancelled.
    virtual std::optional<QString> chooseFolder(const QString &startFolder,
                                                const QString &confirmText) = 0;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // A modal chooser of several existing files, opened in startFolder (or the nearest folder
    // above it that exists): audio and video of every type the system knows, and files with
    // one of extraExtensions (lower case, no dot). Empty when cancelled.
    virtual QList<QUrl> chooseFiles(const QString &startFolder, const QString &message,
                                    const QString &confirmText,
                                    const QStringList &extraExtensions) = 0;
};

class WorkspacePort {
public:
    virtual ~WorkspacePort() = default;
    // Shows the file selected in the file manager.
    virtual void showInFolder(const QString &filePath) = 0;
    // Opens a file or folder with its default application.
    virtual void open(const QUrl &url) = 0;
};

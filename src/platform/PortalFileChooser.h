#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class QEventLoop;

// The desktop's own file chooser through the desktop portal (org.freedesktop.portal.FileChooser):
// GNOME's, or whatever the session's portal shows, without loading a toolkit into Nubito.
class PortalFileChooser : public QObject {
    Q_OBJECT
public:
    struct Filter {
        QString name;
        QStringList mimeTypes; // such as "video/*"
        QStringList globs;     // such as "*.mkv"
    };
    struct Request {
        QString parentWindow; // "x11:" and the window's id in hexadecimal, or empty
        QString title;
        QString acceptLabel;
        QString folder; // where it opens; empty: where the chooser likes
        bool directory = false;
        bool multiple = false;
        QList<Filter> filters;
    };

    explicit PortalFileChooser(QDBusConnection bus, QObject *parent = nullptr);

    // Whether Nubito runs in a Flatpak or Snap sandbox, where only the portal reaches the
    // files outside it.
    static bool sandboxed();

    // Waits in an event loop of its own while the chooser is open. None when no portal
    // answers, so that the caller shows a chooser of its own; otherwise the files or folder
    // chosen, none of them when the user cancelled or the portal went away.
    std::optional<QList<QUrl>> choose(const Request &request);

private Q_SLOTS:
    void takeResponse(uint response, const QVariantMap &results);

private:
    QDBusConnection m_bus;
    QEventLoop *m_loop = nullptr;
    QList<QUrl> m_chosen;
};

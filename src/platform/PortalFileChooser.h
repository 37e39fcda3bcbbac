#pragma once

#include <QDBusConnection>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <optional>

class QDBusArgument;

// The XDG desktop portal's file chooser (org.freedesktop.portal.FileChooser), which a
// sandboxed Nubito (Flatpak, Snap) uses to reach files outside its sandbox: the desktop's own
// dialog, opened by the portal, hands back the files the person picked.
class PortalFileChooser : public QObject {
    Q_OBJECT
public:
    // One line of a name filter: a glob pattern ("*.mkv") or a media type ("audio/*").
    struct Rule {
        enum Kind : uint { glob = 0, mediaType = 1 };
        uint kind = glob;
        QString pattern;
    };
    struct Filter {
        QString name;
        QList<Rule> rules;
    };
    struct Request {
        QString parentWindow; // "x11:…" or empty
        QString title;
        QString acceptLabel;
        QString startFolder; // empty: the portal's own choice
        bool folders = false;
        bool multiple = false;
        QList<Filter> filters;
    };

    static constexpr std::chrono::milliseconds callTimeout{10000};

    // The session bus unless a test hands its own.
    explicit PortalFileChooser(QObject *parent = nullptr);
    explicit PortalFileChooser(const QDBusConnection &bus, QObject *parent = nullptr);

    // Whether Nubito runs in a Flatpak or Snap sandbox, where files are reached through the
    // portal.
    static bool sandboxed();

    // Opens the chooser and waits for the person's answer, the window staying live meanwhile:
    // the chosen addresses, empty when cancelled; none when no portal answered (or one is
    // open already), so that the caller can use a dialog of its own.
    std::optional<QList<QUrl>> choose(const Request &request);

    // The options of the portal's OpenFile call for request.
    static QVariantMap options(const Request &request, const QString &token);

Q_SIGNALS:
    void answered();

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap &results);

private:
    QString expectedHandle(const QString &token) const;

    std::optional<QDBusConnection> m_bus;
    bool m_open = false;
    bool m_answered = false;
    uint m_response = 2;
    QVariantMap m_results;
    uint m_tokens = 0;
};

Q_DECLARE_METATYPE(PortalFileChooser::Rule)
Q_DECLARE_METATYPE(PortalFileChooser::Filter)

QDBusArgument &operator<<(QDBusArgument &argument, const PortalFileChooser::Rule &rule);
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFileChooser::Rule &rule);
QDBusArgument &operator<<(QDBusArgument &argument, const PortalFileChooser::Filter &filter);
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFileChooser::Filter &filter);

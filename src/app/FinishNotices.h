#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>

class Notifications;
class Store;

// Tells the desktop when an entry ends done or failed while the user looks elsewhere.
class FinishNotices : public QObject {
    Q_OBJECT
public:
    FinishNotices(Store &store, Notifications &notifications, std::function<bool()> windowIsActive,
                  QObject *parent = nullptr);

private:
    void onChanged(int row);
    void remember();

    Store &m_store;
    Notifications &m_notifications;
    std::function<bool()> m_windowIsActive;
    QSet<QUuid> m_active; // entries queued or running, whose end is news
};

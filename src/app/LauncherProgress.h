#pragma once

#include <QHash>
#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

class Store;

// The launcher's progress bar: the mean progress of the running entries, hidden when none runs.
class LauncherProgress : public QObject {
    Q_OBJECT
public:
    using Show = std::function<void(std::optional<double>)>;
    LauncherProgress(Store &store, Show show, QObject *parent = nullptr);

private:
    void onChanged(int row);
    void rebuild();
    void publish();

    Store &m_store;
    Show m_show;
    QHash<QUuid, double> m_running;
    std::optional<int> m_shown; // in tenths of a percent; the launcher hears only changes
    bool m_shownOnce = false;
};

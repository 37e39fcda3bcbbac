#pragma once

#include <QWidget>

class Store;
class TrimFields;
class WarningLabel;

// Under the link controls while the link is one video: the Trim switch and the From and To
// fields of the stretch to download, with the problem of the times typed.
class LinkStretch : public QWidget {
    Q_OBJECT
public:
    explicit LinkStretch(Store &store, QWidget *parent = nullptr);

private:
    void refresh();

    Store &m_store;
    TrimFields *m_trim = nullptr;
    WarningLabel *m_warning = nullptr;
};

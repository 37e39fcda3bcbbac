#pragma once

#include <QWidget>

class QCheckBox;
class Store;
class TrimFields;
class WarningLabel;

// Under the file controls while a sound preset is chosen: evening out the loudness and, for
// one file, trimming it to a stretch, with the problem of the times typed.
class SoundExtras : public QWidget {
    Q_OBJECT
public:
    explicit SoundExtras(Store &store, QWidget *parent = nullptr);

private:
    void refresh();

    Store &m_store;
    QCheckBox *m_evenLoudness = nullptr;
    TrimFields *m_trim = nullptr;
    WarningLabel *m_trimWarning = nullptr;
};

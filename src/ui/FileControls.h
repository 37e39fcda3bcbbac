#pragma once

#include <QWidget>

class EngineManager;
class ProminentButton;
class QComboBox;
class Store;

// The row that turns the chosen files into conversions: the file Format menu, with its sound
// and smaller-video sections, and the Convert button.
class FileControls : public QWidget {
    Q_OBJECT
public:
    FileControls(Store &store, EngineManager &engine, QWidget *parent = nullptr);

    ProminentButton *convertButton() const { return m_convert; }

private:
    void refresh();
    void refreshMenu(bool plainSound);

    Store &m_store;
    QComboBox *m_format = nullptr;
    ProminentButton *m_convert = nullptr;
};

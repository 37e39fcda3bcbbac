#pragma once

#include <QMainWindow>

class Store;

// The main window; it observes the store and calls its operations.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

#include "ui/MainWindow.h"

#include "model/Store.h"

MainWindow::MainWindow(Store &store, QWidget *parent) : QMainWindow(parent), m_store(store)
{
    setWindowTitle(QStringLiteral("Nubito"));
    resize(660, 580);
}

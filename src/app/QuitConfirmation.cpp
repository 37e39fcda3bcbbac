#include "app/QuitConfirmation.h"

#include "model/Store.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

bool QuitConfirmation::confirm(Store &store, QWidget *parent)
{
    if (!store.list().hasRunning())
        return true;
    QMessageBox alert(parent);
    alert.setIcon(QMessageBox::Warning);
    alert.setWindowTitle(QStringLiteral("Nubito"));
    alert.setText(
        QCoreApplication::translate("QuitConfirmation", "Downloads are still in progress"));
    alert.setInformativeText(QCoreApplication::translate(
        "QuitConfirmation",
        "If you quit, they'll be paused. You can resume them next time you open Nubito."));
    QPushButton *quit = alert.addButton(QCoreApplication::translate("QuitConfirmation", "Quit"),
                                        QMessageBox::AcceptRole);
    QPushButton *cancel = alert.addButton(QCoreApplication::translate("QuitConfirmation", "Cancel"),
                                          QMessageBox::RejectRole);
    alert.setDefaultButton(quit);
    alert.setEscapeButton(cancel);
    alert.exec();
    if (alert.clickedButton() != quit)
        return false;
    store.list().pauseForQuit();
    return true;
}

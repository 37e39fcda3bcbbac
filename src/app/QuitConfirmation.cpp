/*
 * Lets the application end at once when nothing runs; otherwise asks in a blocking dialog and
 * pauses the list only once the user picks Quit.
 */
#include "app/QuitConfirmation.h"

#include "model/Store.h"

#include <QMessageBox>
#include <QPushButton>

bool QuitConfirmation::confirm(Store &store, QWidget *parent)
{
    if (!store.list().hasRunning())
        return true;
    QMessageBox alert(parent);
    alert.setIcon(QMessageBox::Warning);
    alert.setWindowTitle(QStringLiteral("Nubito"));
    alert.setText(QStringLiteral("Downloads are still in progress"));
    alert.setInformativeText(QStringLiteral(
        "If you quit, they'll be paused. You can resume them next time you open Nubito."));
    QPushButton *quit = alert.addButton(QStringLiteral("Quit"), QMessageBox::AcceptRole);
    QPushButton *cancel = alert.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    alert.setDefaultButton(quit);
    alert.setEscapeButton(cancel);
    alert.exec();
    // Escape and the close button count as Cancel, so dismissing the dialog leaves the entries
    // running.
    if (alert.clickedButton() != quit)
        return false;
    store.list().pauseForQuit();
    return true;
}

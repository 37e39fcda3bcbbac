/*
 * Passes application events on to the shared updater and store, and accepts that either may be
 * absent: without an updater nothing is started, without a store files are dropped and quitting
 * needs no question.
 */
#include "app/AppDelegate.h"

#include "app/QuitConfirmation.h"
#include "app/Updates.h"
#include "model/Store.h"

void AppDelegate::applicationDidFinishLaunching()
{
    if (Updates *updates = Updates::shared())
        updates->start(); // the menu item and the settings follow its can-check state from here
}

void AppDelegate::openURLs(const QList<QUrl> &urls)
{
    QList<QUrl> files;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            files.append(url);
    }
    Store *store = Store::shared();
    if (files.isEmpty() || !store)
        return;
    store->fileIntake().openFromFinder(files);
}

bool AppDelegate::applicationShouldTerminate(QWidget *parent)
{
    Store *store = Store::shared();
    return !store || QuitConfirmation::confirm(*store, parent);
}

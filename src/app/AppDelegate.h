#pragma once

#include <QList>
#include <QUrl>

class QWidget;

// Answers the application's events: launching finished, the last window closing, files handed
// over by the desktop, and the wish to quit. It holds nothing; it reaches the shared store.
class AppDelegate {
public:
    void applicationDidFinishLaunching();
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }
    // Keeps the file URLs, in order, for the store's file intake; other URLs are not for here.
    void openURLs(const QList<QUrl> &urls);
    // The quit confirmation; true when the application may end now.
    bool applicationShouldTerminate(QWidget *parent);
};

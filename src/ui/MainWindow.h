#pragma once

#include <QMainWindow>

class ContentView;
class EngineManager;
class FolderChooser;
class Store;

// The one main window: the content view under a toolbar with the About button. It passes the
// window's events on: the first show, the application coming to the front, opened links.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Store &store, EngineManager &engine, FolderChooser &folderChooser,
               QWidget *parent = nullptr);

    ContentView &content() const { return *m_content; }

    // An address handed to the application (a nubito: link, a web address or a file), as the
    // text it was given.
    void openURL(const QString &address);
    // Raises and activates the window.
    void bringToFront();

Q_SIGNALS:
    // The About button was pressed; the shell shows the About window.
    void aboutRequested();
    // The window's first picture is on the screen: what is not part of it starts now.
    void firstPictureShown();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Store &m_store;
    ContentView *m_content;
    bool m_shown = false;
};

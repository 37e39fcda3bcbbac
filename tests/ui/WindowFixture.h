#pragma once

#include "Fixtures.h"

#include "engine/EngineManager.h"
#include "ui/ContentView.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QNetworkAccessManager>

#include <memory>

// The main window over a sandboxed store and installer. The tools folder holds the system's
// yt-dlp, ffmpeg and ffprobe when a test asks, so the installer counts as ready without fetching.
class WindowTest : public Sandbox {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts scripts that run the system's tools into the tools folder; false when one is missing.
    bool useSystemTools();
    // Writes downloads.json with these entries before the store is made.
    void writeList(const QList<Item> &items);
    // Makes the store, the installer and the window, shows it and lets the first show run.
    void open();

    template <typename T>
    T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    ContentView &content() const { return window->content(); }
    // A media file written into the sandbox.
    QString mediaFile(const QString &name, const QByteArray &contents);
    // Lets pending layouts settle, then saves a picture of the window.
    void snap(const QString &name);
    // Waits until the first chosen file's probe has answered.
    bool probed();

    std::unique_ptr<QNetworkAccessManager> network;
    std::unique_ptr<EngineManager> engine;
    std::unique_ptr<Store> store;
    std::unique_ptr<MainWindow> window;
};

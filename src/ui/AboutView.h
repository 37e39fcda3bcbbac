#pragma once

#include <QWidget>

// The About window's content: Nubito's icon, name and version, what it does, where it comes
// from and the free tools it is built on. Its only actions are its links.
class AboutView : public QWidget {
    Q_OBJECT
public:
    static constexpr int contentWidth = 380;
    static constexpr int padding = 28;
    static constexpr int iconSize = 112;

    explicit AboutView(QWidget *parent = nullptr);

    // The short version of the build, "1.0" when the build does not say.
    static QString version();
    static QString version(const QString &shortVersion);
};

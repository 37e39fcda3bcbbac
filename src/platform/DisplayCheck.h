#pragma once

#include <QList>
#include <QString>

#include <optional>

// Whether a window can open here, found out before any Qt application object exists: Qt ends
// the program when none of its platform plugins can start, without a word a person would
// read. It looks at what Qt would try (QT_QPA_PLATFORM, else Wayland and X11), whether that
// plugin is installed and whether its display answers; where it can't tell, it lets Qt try.
class DisplayCheck {
public:
    // Reads the environment as it is now.
    static DisplayCheck run();

    bool canOpenWindow() const { return m_canOpen; }
    // Whether a window that opens is one a person sees: not so on the offscreen platform.
    bool hasScreen() const { return m_hasScreen; }
    // Why no window can open, in one sentence in the language installed when it is called;
    // empty when one can.
    QString reason() const;

private:
    struct Failure {
        enum class Kind { pluginMissing, noDisplaySet, noAnswer };
        Kind kind;
        QString platform; // Qt's name for it: "wayland", "xcb", …
        QString display;  // the display that did not answer
    };
    // Empty when the platform may start.
    static std::optional<Failure> tryPlatform(const QString &platform);

    bool m_canOpen = true;
    bool m_hasScreen = true;
    QList<Failure> m_failures;
};

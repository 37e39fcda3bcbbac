#pragma once

#include <QString>
#include <QStringList>

// What the launcher hands the window module when this launch opens a window: either as the
// instance, or only to show why it could not hand over. Only Qt Core types cross, so that the
// launcher needs no widgets; every text is made when it is asked for, in the language the
// window has installed by then.
class WindowStart {
public:
    virtual ~WindowStart() = default;

    // What this launch was given, to open once the window is up.
    virtual QStringList entries() const = 0;
    // Sentences for standard error: arguments not taken, a socket later launches can't reach.
    virtual QStringList notices() const = 0;
    // When not empty, this launch is not the instance: the window shows this sentence and
    // nothing else.
    virtual QString failure() const = 0;
    // The folder of the socket later launches reach, and the socket, listening already; -1
    // when there is none. Taken once.
    virtual QString socketFolder() const = 0;
    virtual int takeListener() = 0;
    // The entries (their ids) of a headless queue that gave way to this launch, to resume.
    virtual QStringList takenOver() const { return {}; }
};

// The one entry point of the window module (nubito-window.so), found with dlsym.
extern "C" {
using WindowMain = int (*)(int *argc, char **argv, WindowStart *start);
}
inline constexpr char windowMainName[] = "nubitoWindowMain";
inline constexpr char windowModuleName[] = "nubito-window.so";

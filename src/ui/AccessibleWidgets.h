#pragma once

// How Nubito's windows read to assistive technology where Qt's own answers fall short on
// Linux: a menu named by its accessible name rather than its value, the settings and About
// windows as dialogs, warnings as alerts, links as links that can be followed, also those
// inside a sentence.
class AccessibleWidgets {
public:
    // Makes Qt answer with these interfaces; once is enough, and more is harmless.
    static void install();
};

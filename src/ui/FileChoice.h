#pragma once

#include "shared/Quality.h"

#include <QString>

#include <optional>

class Store;

// What the chosen local files make of the stored file preset: the values the link bar, the
// previews and the file controls all read, derived from the store alone so that no part of the
// window asks another.
struct FileChoice {
    // The file preset a conversion uses: the stored one when it is a file preset, with MP3
    // in place of making a plain sound file smaller.
    static Quality fileQualityFor(Quality stored, bool audioOnly);

    // Files are chosen: the window is in file mode.
    static bool filesChosen(const Store &store);
    // One plain sound file is chosen.
    static bool audioOnly(const Store &store);
    static Quality fileQuality(const Store &store);
    // Why the chosen file can't be converted.
    static std::optional<QString> fileProblem(const Store &store);
};

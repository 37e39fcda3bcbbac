/*
 * Derives the file mode, the preset in effect and any problem from the store on each call, keeping
 * no state of its own.
 */
#include "ui/FileChoice.h"

#include "model/Store.h"
#include "platform/Preferences.h"

Quality FileChoice::fileQualityFor(Quality stored, bool audioOnly)
{
    if (!Qualities::forFiles().contains(stored))
        return Quality::original;
    // With audioOnly, small720 becomes mp3; without it, small720 stays.
    if (audioOnly && (stored == Quality::small1080 || stored == Quality::small720))
        return Quality::mp3;
    return stored;
}

bool FileChoice::filesChosen(const Store &store)
{
    return !store.fileIntake().files().isEmpty();
}

bool FileChoice::audioOnly(const Store &store)
{
    const auto &info = store.fileIntake().fileInfo();
    // Two sound files, or one whose info isn't there yet, don't count.
    return store.fileIntake().files().size() == 1 && info && !info->hasVideo && info->audioCodec;
}

Quality FileChoice::fileQuality(const Store &store)
{
    return fileQualityFor(store.preferences().audioQuality(), audioOnly(store));
}

std::optional<QString> FileChoice::fileProblem(const Store &store)
{
    // An empty error text is passed over, and the file's own check decides.
    if (const auto &error = store.fileIntake().fileError(); error && !error->isEmpty())
        return error;
    if (store.fileIntake().files().size() == 1 && store.fileIntake().fileInfo())
        return store.fileIntake().fileInfo()->problem(fileQuality(store));
    return std::nullopt;
}

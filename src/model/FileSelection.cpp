/*
 * Reads the trim texts, with the probed duration where one is known.
 */
#include "model/FileSelection.h"

Trim FileSelection::trim() const
{
    if (!trimming || files.size() != 1)
        return {};
    return Trim::read(trimStart, trimEnd, info ? info->duration : std::nullopt);
}

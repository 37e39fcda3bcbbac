#pragma once

#include <QString>

// The per-user folders of the freedesktop conventions.
namespace Folders {

// $XDG_DATA_HOME/Nubito (default ~/.local/share/Nubito); created on first use.
QString dataRoot();
// $XDG_CONFIG_HOME/Nubito/Nubito.conf (default ~/.config).
QString preferencesFile();
// $HOME/Downloads, the download folder until the user picks another.
QString defaultDownloads();

} // namespace Folders

#pragma once

#include <QString>

#include <optional>

// How a link reaches the link field other than by typing: an address the application was
// asked to open ("nubito://download?url=…&start=1"), or a YouTube link on the clipboard.
namespace LinkIntake {

struct OpenRequest {
    std::optional<QString> link; // none: the address carries no usable link
    bool start = false;          // the download is to start at once
};

// Reads the link and the start wish from an opened address, exactly as it was handed over. A
// plain web address is itself the link, without a start wish.
OpenRequest read(const QString &address);

// Whether stripped clipboard text is a link the clipboard watch takes: it begins with
// "http" and names one of YouTube's domains followed by "/", all compared in lower case.
bool isWatchedLink(const QString &text);

} // namespace LinkIntake

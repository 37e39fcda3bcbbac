#pragma once

#include <QString>
#include <QStringList>

// Which of ffmpeg's error lines to show for a failed conversion.
class FfmpegError {
public:
    // ffmpeg states the cause first and then its generic consequences ("Error initializing
    // output stream …", "Conversion failed!"): the first line that names a cause, without the
    // component tag in front; else the last line; empty without lines.
    static QString cause(const QStringList &lines);
    // Whether ffmpeg refused to write because a file of that name exists ("-n").
    static bool outputExisted(const QStringList &lines);
};

#pragma once

#include "shared/Quality.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class Job;
struct ProbeResult;

// What ffmpeg is told to do with a file for a sound preset, and the result's extension.
struct ConversionPlan {
    QString ext; // without the dot
    QStringList args;

    bool operator==(const ConversionPlan &) const = default;
};

// What ffprobe reports about a local file.
struct MediaInfo {
    std::optional<double> duration;    // seconds, of the whole file
    std::optional<QString> audioCodec; // of the first sound stream; "unknown" when unnamed
    std::optional<int> sampleRate;     // hertz
    int bits = 0;                      // sample width of the first sound stream; 0 when unknown
    std::optional<int> artwork;        // stream index of the embedded cover art
    bool hasVideo = false;             // a picture track, cover art not counted
    std::optional<int> videoHeight;    // the shorter side of the picture
    std::optional<double> bitRate;     // bits per second, of the whole file

    bool operator==(const MediaInfo &) const = default;

    // A report larger than this is refused unread: no real file has that much to say, and
    // parsing it would take many times its size.
    static constexpr qsizetype reportLimit = 16 * 1024 * 1024;
    static constexpr std::chrono::milliseconds probeTimeLimit{30000};

    // Runs ffprobe on the file; none when there is no ffprobe or the file isn't readable media.
    static QCoro::Task<std::optional<MediaInfo>> probe(QString path);
    // Runs ffprobe as the given job, so that stopping the job stops the probe, and ends it
    // after the time limit.
    static QCoro::Task<ProbeResult> probe(QString path, std::shared_ptr<Job> job,
                                          std::chrono::milliseconds limit);
    // Reads ffprobe's JSON report leniently: a field of another type counts as absent. None
    // only when the report is not a JSON object.
    static std::optional<MediaInfo> read(const QByteArray &report);
    // ffprobe's arguments for a file, the path last.
    static QStringList probeArguments(const QString &path);

    // Why the preset can't be used on this file, if it can't.
    std::optional<QString> problem(Quality quality) const;
    // "4K", "1080p" and so on; none without a picture.
    std::optional<QString> resolutionLabel() const;

    // The codec arguments of a sound preset; any other preset is planned like original.
    ConversionPlan plan(Quality quality, bool evenLoudness) const;
    // The arguments that make a video smaller, its shorter side at most height; always MP4.
    static QStringList shrinkArgs(const MediaInfo &info, int height);
};

// What a probe found, or why it found nothing.
struct ProbeResult {
    // badReport: ffprobe ended well but said nothing readable, which tells nothing of the file.
    enum class Failure { notMedia, noTool, timedOut, tooLarge, badReport };

    std::optional<MediaInfo> info;
    Failure failure = Failure::notMedia; // when there is no info
    // The sentence for a probe that ran into a limit; none for the other failures, whose
    // texts are the caller's.
    std::optional<QString> limitText() const;
    // The sentence for a file the probe could read nothing of.
    static QString notMediaText();
};

#pragma once

#include <QString>

// Real media files made with ffmpeg's lavfi sources, a second or two each, made once and kept
// in the temporary folder under a name that changes with the way they are made.
namespace SampleMedia {

enum class Kind {
    mp3WithCover, // MP3 with a 64 × 64 JPEG cover as an attached picture, 44.1 kHz
    aac,          // AAC in .m4a, 44.1 kHz
    alac,         // ALAC in .m4a
    opus,         // Opus, 48 kHz
    vorbis,       // Vorbis in .ogg
    flac16,       // 16-bit FLAC, 44.1 kHz
    flac24,       // 24-bit FLAC, 96 kHz
    wav16,        // 16-bit WAV
    wav24,        // 24-bit WAV, 48 kHz
    aiff,         // big-endian 16-bit PCM in .aiff
    ac3,
    eac3,
    video720,    // 1280 × 720 H.264 with AAC sound
    portrait,    // 360 × 640 H.264 with AAC sound
    silentVideo, // 320 × 240 H.264 without sound
    textAsMp4,   // a text file named .mp4
    twoMinutes,  // two minutes of 8 kHz mono 16-bit WAV
    tenMinutes,  // ten minutes of 44.1 kHz stereo 16-bit WAV
    flac192,     // 24-bit FLAC, 192 kHz
    aiff176,     // big-endian 24-bit PCM in .aiff, 176.4 kHz
    oddVideo,    // 1366 × 701 VP9 in 4:2:0, with Opus sound
    tinyVideo,   // 640 × 360 H.264 at a very low bit rate, with AAC sound
    mp3GifCover, // MP3 with a GIF cover, which an M4A file can't hold
    shortSound,  // 3 s of 160 × 120 H.264 whose AAC sound ends after 1 s
};

// The file's path; empty when ffmpeg could not make it.
QString path(Kind kind);
// The file name extension of a kind, without the dot.
QString extension(Kind kind);

} // namespace SampleMedia

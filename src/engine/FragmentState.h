#pragma once

#include <QString>

// What yt-dlp leaves of a fragmented download (HLS, DASH) that was stopped: the partial file
// of the fragments joined so far, a ".ytdl" state that records how many were joined, and the
// fragments fetched but not yet joined ("<partial>-Frag<n>", "…-Frag<n>.part").
//
// A stop can leave the record out of step with the partial file: it is written just after
// each join, fetching several fragments at once lets a finished fetch overwrite the count
// with a later one, and a stop while it is written leaves it empty, whereupon yt-dlp fetches
// the stream again and appends it to the old partial file. Continued as it stands, such a
// download ends with fragments missing or twice over. Before a run continues one, the
// record is mended to what the partial file holds, or the join starts afresh where that can't
// be told; fragments already fetched are kept either way.
class FragmentState {
public:
    enum class Outcome {
        notFragmented, // a plain file's part, continued from its length
        inStep,        // the record matches the partial file
        mended,        // the record now matches the partial file
        restarted,     // the partial file and the record are gone
    };

    // partial: the ".part" file of the download, by its full path.
    static Outcome prepareToContinue(const QString &partial);
    // Deletes all a download left: the partial file, the record and the fragments' files.
    static void remove(const QString &partial);
};

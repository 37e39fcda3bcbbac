/*
 * Checks how FileSelection::trim() turns the typed start and end into a Trim, which holds two
 * optional times in seconds and an optional problem text. The first test runs a table of inputs,
 * each on a fresh selection with one file and trimming on, with or without a probed duration. The
 * second takes one selection through the conditions that decide whether the typed times are read
 * at all.
 */
#include "model/FileSelection.h"

#include "Fixtures.h"

TEST(FileSelection, TrimReadsTheTypedTimes)
{
    const QString typeTimes = QStringLiteral("Type times as minutes and seconds, such as 1:30.");
    const QString endAfterStart = QStringLiteral("The end has to be after the start.");
    // Stands for an absent value in both directions: as a duration it leaves info unset, as an
    // expected time it becomes nullopt.
    constexpr double none = -1;
    struct Case {
        const char *name;
        const char16_t *start;
        const char16_t *end;
        double duration; // none: not probed yet
        double expectStart;
        double expectEnd;
        // A keyword for the expected message, not its text; null means no problem. Each case with
        // a problem also expects both times to be absent.
        const char *problem;
    };
    // A start of zero trims nothing and comes back as absent, while an end of zero is refused even
    // when it stands alone. "4:10.7" is 4 * 60 + 10.7 = 250.7 seconds, exactly the duration, so a
    // start at the very end counts as past it.
    const QList<Case> cases{
        {"both blank", u"", u"", 300, none, none, nullptr},
        {"blank with spaces", u"  ", u"\t", 300, none, none, nullptr},
        {"start zero", u"0:00", u"", 300, none, none, nullptr},
        {"end only", u"", u"1:00", 300, none, 60, nullptr},
        {"both", u"0:30", u"1:30", 300, 30, 90, nullptr},
        {"spaces around", u" 1:30 ", u"", 300, 90, none, nullptr},
        {"end before start", u"2:00", u"1:00", 300, none, none, "end"},
        {"end at start", u"1:00", u"1:00", 300, none, none, "end"},
        {"start zero, end zero", u"0", u"0", 300, none, none, "end"},
        {"end zero alone", u"", u"0:00", 300, none, none, "end"},
        {"end zero, not probed yet", u" ", u"0", none, none, none, "end"},
        {"start past the file", u"5:00", u"", 250.7, none, none, "past"},
        {"start at the end of the file", u"4:10.7", u"", 250.7, none, none, "past"},
        {"start not probed yet", u"5:00", u"", none, 300, none, nullptr},
        {"end past the file is left to the run", u"", u"9:00", 60, none, 540, nullptr},
        {"malformed start", u"1:75", u"", 300, none, none, "type"},
        {"malformed end", u"", u"abc", 300, none, none, "type"},
        {"malformed before order", u"2:00", u"1h", 300, none, none, "type"},
        {"400 digits",
         u"9999999999999999999999999999999999999999999999999999999999999999999999999999"
         u"9999999999999999999999999999999999999999999999999999999999999999999999999999"
         u"9999999999999999999999999999999999999999999999999999999999999999999999999999"
         u"9999999999999999999999999999999999999999999999999999999999999999999999999999"
         u"9999999999999999999999999999999999999999999999999999999999999999999999999999"
         u"9999999999999999999999999",
         u"", none, none, none, "type"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FileSelection selection;
        selection.files = {QUrl::fromLocalFile(QStringLiteral("/music/a.flac"))};
        selection.trimming = true;
        selection.trimStart = QString::fromUtf16(c.start);
        selection.trimEnd = QString::fromUtf16(c.end);
        if (c.duration != none) {
            selection.info = MediaInfo();
            selection.info->duration = c.duration;
        }
        const Trim trim = selection.trim();
        EXPECT_EQ(trim.start, c.expectStart == none ? std::nullopt : std::optional(c.expectStart));
        EXPECT_EQ(trim.end, c.expectEnd == none ? std::nullopt : std::optional(c.expectEnd));
        // The string_view comparisons compare characters, not pointers. What remains is "past",
        // whose text gives 250.7 seconds as 4:10: the fraction is dropped, not rounded up.
        if (!c.problem)
            EXPECT_FALSE(trim.problem);
        else if (c.problem == std::string_view("type"))
            EXPECT_EQ(trim.problem, typeTimes);
        else if (c.problem == std::string_view("end"))
            EXPECT_EQ(trim.problem, endAfterStart);
        else
            EXPECT_EQ(trim.problem,
                      QStringLiteral("The start is past the end of the file (4:10)."));
    }
}

TEST(FileSelection, TrimOnlyForOneChosenFileWithTrimmingOn)
{
    FileSelection selection;
    selection.files = {QUrl::fromLocalFile(QStringLiteral("/a.mp3"))};
    // Malformed on purpose: if trim() reads it there is a problem, so an empty Trim proves that
    // the text was ignored.
    selection.trimStart = QStringLiteral("1:75");
    EXPECT_EQ(selection.trim(), Trim());
    selection.trimming = true;
    EXPECT_TRUE(selection.trim().problem);
    selection.files.append(QUrl::fromLocalFile(QStringLiteral("/b.mp3")));
    EXPECT_EQ(selection.trim(), Trim());
    selection.files.clear();
    EXPECT_EQ(selection.trim(), Trim());
}

#pragma once

#include <QString>

// Text that comes from outside, a page's title or a tool's message, made fit for a row or a
// label: cut to a length a person reads, and rid of characters that aren't text. Everything
// that goes into the list from outside passes through here where it enters, so that a title of
// ten megabytes never reaches the list file or a row's layout.
class OutsideText {
public:
    // A few hundred characters: a long title or error still reads whole.
    static constexpr qsizetype maxLength = 300;

    // At most limit characters; a cut text ends with "…". A surrogate pair is never split.
    static QString cut(const QString &text, qsizetype limit = maxLength);

    // Control characters and line breaks become spaces, runs of spaces one, and the ends are
    // trimmed; characters that reorder text are dropped. Empty when nothing readable is left,
    // or when a good part of it was invalid bytes or control characters: binary garbage.
    static QString readable(const QString &text);

    // The bytes of a file's name that a title may take: with a number, a height, an
    // extension and a partial file's suffix the name still fits the 255 bytes of a file
    // system's name.
    static constexpr qsizetype fileNameBytes = 200;
    // What of a title goes into a file's name: without leading dots and white space, so that
    // it names no hidden file, and without characters that reorder text; at most maxBytes in
    // UTF-8, cut between two characters.
    static QString fileName(const QString &title, qsizetype maxBytes = fileNameBytes);
    // Characters that change the direction of what follows, as a regular expression's class.
    static QString reorderingClass();

    // What a row or a label shows of a text from outside: readable, then cut.
    static QString line(const QString &text, qsizetype limit = maxLength)
    {
        return cut(readable(text), limit);
    }
};

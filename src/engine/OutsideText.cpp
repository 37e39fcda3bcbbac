/*
 * Prepares text for use as a file name or a short message. fileName() and readable() both drop the
 * characters that reordersText() names, while cut() only shortens. The functions share no state
 * and don't call one another, so a caller combines them itself.
 */
#include "engine/OutsideText.h"

namespace {

// Characters that change the direction of what follows: a title could hide or reorder text.
bool reordersText(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E
           || c == 0x200F || c == 0x061C;
}

} // namespace

QString OutsideText::reorderingClass()
{
    // The same set as in reordersText(): a change to one needs the other. The doubled backslashes
    // keep the escapes as text in the string.
    return QStringLiteral("[\\u200e\\u200f\\u061c\\u202a-\\u202e\\u2066-\\u2069]");
}

QString OutsideText::fileName(const QString &title, qsizetype maxBytes)
{
    QString name;
    name.reserve(title.size());
    for (const QChar c : title) {
        if (reordersText(c.unicode()))
            continue;
        // Tests the name built so far, not the position in title, so a dot behind dropped
        // characters still counts as leading.
        if (name.isEmpty() && (c == QLatin1Char('.') || c.isSpace()))
            continue;
        name += c;
    }
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char32_t u = name[i].isHighSurrogate() && i + 1 < name.size()
                               ? QChar::surrogateToUcs4(name[i], name[i + 1])
                               : name[i].unicode();
        // The width in UTF-8: with maxBytes 5, "aé€" needs 1 + 2 + 3 = 6, so "aé" is returned.
        const qsizetype width = u < 0x80 ? 1 : u < 0x800 ? 2 : u < 0x10000 ? 3 : 4;
        if (bytes + width > maxBytes)
            return name.left(i);
        bytes += width;
        if (u >= 0x10000)
            ++i;
    }
    return name;
}

QString OutsideText::cut(const QString &text, qsizetype limit)
{
    if (text.size() <= limit || limit < 1)
        return text;
    // The ellipsis counts towards the limit: at 5, "abcdef" becomes "abcd…".
    qsizetype keep = limit - 1;
    if (keep > 0 && text[keep - 1].isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

QString OutsideText::readable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype unreadable = 0;
    // A run of characters that aren't text becomes one space; plain spaces stay as they are.
    bool separated = false; // the last space stands for characters that aren't text
    const auto separate = [&] {
        if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
            out += QLatin1Char(' ');
        // Set even when no space was added, so a plain space after the run is swallowed too.
        separated = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            separated = false;
        } else if (u == u' ') {
            if (!out.isEmpty() && !separated)
                out += c;
        } else if (reordersText(u)) {
            continue;
        } else if (u == u'\t' || u == u'\n' || u == u'\r' || c.category() == QChar::Separator_Line
                   || c.category() == QChar::Separator_Paragraph) {
            separate();
        } else if (u == 0xFFFD || c.isSurrogate() || c.category() == QChar::Other_Control) {
            // Tabs and line breaks, taken by the branch above, don't count. Of 8 units, two
            // unreadable ones pass (2 * 4 = 8); three empty the result.
            ++unreadable;
            separate();
        } else {
            out += c;
            separated = false;
        }
    }
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    // A quarter of it not text: more noise than message.
    if (out.isEmpty() || unreadable * 4 > text.size())
        return QString();
    return out;
}

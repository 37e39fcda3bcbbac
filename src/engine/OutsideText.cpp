#include "engine/OutsideText.h"

namespace {

// Characters that change the direction of what follows: a title could hide or reorder text.
bool reordersText(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString OutsideText::cut(const QString &text, qsizetype limit)
{
    if (text.size() <= limit || limit < 1)
        return text;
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

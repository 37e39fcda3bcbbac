/*
 * Turns install failures into the sentences the user reads: an EngineError fills its label into a
 * translated pattern chosen by kind, while a platform message is tidied by asSentence and kept as
 * text.
 */
#include "engine/EngineError.h"

#include <QCoreApplication>

QString EngineError::errorDescription() const
{
    switch (kind) {
    case Kind::badDownload:
        //: %1 names what was fetched: a tool such as yt-dlp, or "yt-dlp checksums"
        return QCoreApplication::translate("EngineError",
                                           "Couldn't download %1. Check your internet connection.")
            .arg(label);
    case Kind::checksum:
        return QCoreApplication::translate("EngineError",
                                           "%1 failed its checksum, so it wasn't installed.")
            .arg(label);
    case Kind::signature:
        return QCoreApplication::translate(
                   "EngineError", "%1 isn't signed by its developer, so it wasn't installed.")
            .arg(label);
    case Kind::unzip:
        return QCoreApplication::translate("EngineError", "Couldn't unpack %1.").arg(label);
    }
    // Reached only if kind holds no listed value; without a default case, compilers can warn when
    // a new Kind is not handled above.
    return label;
}

EngineFailure EngineFailure::described(const QString &text)
{
    // m_error stays empty here, which is what makes description() return m_text.
    EngineFailure failure;
    failure.m_text = asSentence(text);
    return failure;
}

QString asSentence(const QString &message)
{
    QString text = message.trimmed();
    // Must come before text[0] and back(), which need at least one character.
    if (text.isEmpty())
        return QCoreApplication::translate("EngineError", "Something went wrong.");
    text[0] = text[0].toUpper();
    const QChar last = text.back();
    // "connection refused" becomes "Connection refused.", while "Try again!" keeps its own ending.
    if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?'))
        text += QLatin1Char('.');
    return text;
}

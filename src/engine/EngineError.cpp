#include "engine/EngineError.h"

QString EngineError::errorDescription() const
{
    switch (kind) {
    case Kind::badDownload:
        return QStringLiteral("Couldn't download ") + label
               + QStringLiteral(". Check your internet connection.");
    case Kind::checksum:
        return label + QStringLiteral(" failed its checksum, so it wasn't installed.");
    case Kind::signature:
        return label + QStringLiteral(" isn't signed by its developer, so it wasn't installed.");
    case Kind::unzip: return QStringLiteral("Couldn't unpack ") + label + QLatin1Char('.');
    }
    return label;
}

EngineFailure EngineFailure::described(const QString &text)
{
    EngineFailure failure;
    failure.m_text = asSentence(text);
    return failure;
}

QString asSentence(const QString &message)
{
    QString text = message.trimmed();
    if (text.isEmpty())
        return QStringLiteral("Something went wrong.");
    text[0] = text[0].toUpper();
    const QChar last = text.back();
    if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?'))
        text += QLatin1Char('.');
    return text;
}

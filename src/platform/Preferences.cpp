#include "platform/Preferences.h"

#include "platform/Folders.h"

#include <QLocale>

#include <cmath>

Preferences::Preferences(const QString &file, QObject *parent)
    : QObject(parent),
      m_settings(file.isEmpty() ? Folders::preferencesFile() : file, QSettings::IniFormat)
{
}

bool Preferences::contains(const char *key) const
{
    m_settings.sync(); // another window or process may have written since
    return m_settings.contains(QLatin1String(key));
}

std::optional<QString> Preferences::string(const char *key) const
{
    if (!contains(key))
        return std::nullopt;
    const QVariant value = m_settings.value(QLatin1String(key));
    if (value.typeId() == QMetaType::QStringList) // an INI value with a comma reads as a list
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

std::optional<bool> Preferences::boolean(const char *key) const
{
    const auto text = string(key);
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<double> Preferences::number(const char *key) const
{
    const auto text = string(key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double value = text->toDouble(&ok); // C-locale text
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString Preferences::string(const char *key, const QString &fallback) const
{
    return string(key).value_or(fallback);
}

bool Preferences::boolean(const char *key, bool fallback) const
{
    return boolean(key).value_or(fallback);
}

double Preferences::number(const char *key, double fallback) const
{
    return number(key).value_or(fallback);
}

void Preferences::setString(const char *key, const QString &value)
{
    m_settings.setValue(QLatin1String(key), value);
    m_settings.sync();
    Q_EMIT changed(QLatin1String(key));
}

void Preferences::setBoolean(const char *key, bool value)
{
    setString(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void Preferences::setNumber(const char *key, double value)
{
    setString(key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void Preferences::remove(const char *key)
{
    m_settings.remove(QLatin1String(key));
    m_settings.sync();
    Q_EMIT changed(QLatin1String(key));
}

QString Preferences::fileName() const
{
    return m_settings.fileName();
}

/*
 * Keeps each preference as text in one INI file and turns it into its type at every read. The
 * typed getters go through string(), boolean() or number(), which rest on contains() and so pick
 * up what others wrote to the file. The setters end in setString(), which stores, syncs and then
 * emits changed(). A path that holds something other than a regular file is noted once, at
 * construction, and sync() then leaves it alone.
 */
#include "platform/Preferences.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Reading opens the file, and opening a FIFO or a device waits for a writer that may never come:
// only a regular file, or none yet, is read and written.
bool isRegularOrAbsent(const QString &file)
{
    // QFileInfo asks for the file's status without opening it, so the check itself can't block. It
    // follows symbolic links: a link to a regular file passes, and a dangling one counts as
    // absent.
    const QFileInfo info(file);
    return !info.exists() || info.isFile();
}

} // namespace

// Each member is initialized from the one before, so m_file, m_problem and m_settings must stay
// declared in this order.
Preferences::Preferences(const QString &file, QObject *parent)
    : QObject(parent),
      m_file(file.isEmpty() ? Folders::preferencesFile() : file),
      m_problem(isRegularOrAbsent(m_file)
                    ? QString()
                    : tr("The settings file “%1” is not a regular file, so Nubito starts with its "
                         "default settings and keeps changes only until it quits.")
                          .arg(QDir::toNativeSeparators(m_file))),
      // Without a file, the settings live in memory alone.
      m_settings(m_problem.isEmpty() ? m_file : QString(), QSettings::IniFormat)
{
}

void Preferences::sync() const
{
    // The path is checked again at each call because a FIFO may have taken the file's place since
    // the start. m_problem never changes, so a path refused at the start stays refused even if a
    // regular file appears there later.
    if (m_problem.isEmpty() && isRegularOrAbsent(m_file))
        m_settings.sync();
}

bool Preferences::contains(const char *key) const
{
    sync(); // another window or process may have written since
    return m_settings.contains(QLatin1String(key));
}

std::optional<QString> Preferences::string(const char *key) const
{
    if (!contains(key))
        return std::nullopt;
    const QVariant value = m_settings.value(QLatin1String(key));
    // A hand-written subLang=en,de arrives as the list "en" and "de" and is joined to "en,de"
    // again.
    if (value.typeId() == QMetaType::QStringList) // an INI value with a comma reads as a list
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

std::optional<bool> Preferences::boolean(const char *key) const
{
    const auto text = string(key);
    // An absent key equals neither word and ends as none, as do "True" and "1": the comparison is
    // exact.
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
    // The fallback stands in for an absent key only; a stored empty string is returned as it is.
    return string(key).value_or(fallback);
}

bool Preferences::boolean(const char *key, bool fallback) const
{
    // Here the fallback also replaces a stored text that is neither of the two words.
    return boolean(key).value_or(fallback);
}

double Preferences::number(const char *key, double fallback) const
{
    return number(key).value_or(fallback);
}

// Emits changed() even when the value is the same as before, so a slot that writes its key back
// unconditionally would recurse. Changes made by another process emit nothing.
void Preferences::setString(const char *key, const QString &value)
{
    m_settings.setValue(QLatin1String(key), value);
    sync();
    Q_EMIT changed(QLatin1String(key));
}

void Preferences::setBoolean(const char *key, bool value)
{
    setString(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void Preferences::setNumber(const char *key, double value)
{
    // The shortest text that reads back as the same double: 0.1 is stored as "0.1". With the
    // default six digits a time such as 1700000123 would become 1.7e+09 and lose its seconds.
    setString(key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void Preferences::remove(const char *key)
{
    m_settings.remove(QLatin1String(key));
    sync();
    Q_EMIT changed(QLatin1String(key));
}

QString Preferences::fileName() const
{
    // The path is given even when problem() is set and the file is not in use.
    return m_file;
}

Quality Preferences::quality() const
{
    return Qualities::fromRaw(string(Key::quality, {})).value_or(Quality::p720);
}

bool Preferences::subtitles() const
{
    return boolean(Key::subtitles, false);
}

QString Preferences::folder() const
{
    return string(Key::folder, Folders::defaultDownloads());
}

Quality Preferences::audioQuality() const
{
    return Qualities::fromRaw(string(Key::audioQuality, {})).value_or(Quality::original);
}

bool Preferences::evenLoudness() const
{
    return boolean(Key::evenLoudness, false);
}
bool Preferences::saveBeside() const
{
    return boolean(Key::saveBeside, false);
}
bool Preferences::askWhere() const
{
    return boolean(Key::askWhere, false);
}
QString Preferences::browser() const
{
    return string(Key::browser, QString());
}
QString Preferences::subLang() const
{
    return string(Key::subLang, QStringLiteral("en"));
}
bool Preferences::watchClipboard() const
{
    return boolean(Key::watchClipboard, true);
}
bool Preferences::notify() const
{
    return boolean(Key::notify, true);
}
bool Preferences::keepAwake() const
{
    return boolean(Key::keepAwake, true);
}
bool Preferences::autoUpdate() const
{
    return boolean(Key::autoUpdate, true);
}

QString Preferences::settingsTab() const
{
    return string(Key::settingsTab, QStringLiteral("general"));
}

double Preferences::lastEngineUpdate() const
{
    // Zero also stands for a time never stored; updaterLastCheck() keeps the two apart by
    // returning none.
    return number(Key::lastEngineUpdate, 0);
}

std::optional<QString> Preferences::updateFeedOverride() const
{
    return string(Key::updateFeedOverride);
}

bool Preferences::updaterAutomaticChecks() const
{
    return boolean(Key::updaterAutomaticChecks, true);
}

std::optional<double> Preferences::updaterLastCheck() const
{
    return number(Key::updaterLastCheck);
}

std::optional<QString> Preferences::updaterSkippedVersion() const
{
    return string(Key::updaterSkippedVersion);
}

void Preferences::setQuality(Quality quality)
{
    // Stored as the text that quality() hands to Qualities::fromRaw, so the two must keep
    // matching.
    setString(Key::quality, Qualities::rawValue(quality));
}

void Preferences::setSubtitles(bool on)
{
    setBoolean(Key::subtitles, on);
}
void Preferences::setFolder(const QString &folder)
{
    setString(Key::folder, folder);
}

void Preferences::setAudioQuality(Quality quality)
{
    setString(Key::audioQuality, Qualities::rawValue(quality));
}

void Preferences::setEvenLoudness(bool on)
{
    setBoolean(Key::evenLoudness, on);
}
void Preferences::setSaveBeside(bool on)
{
    setBoolean(Key::saveBeside, on);
}
void Preferences::setAskWhere(bool on)
{
    setBoolean(Key::askWhere, on);
}
void Preferences::setBrowser(const QString &browser)
{
    setString(Key::browser, browser);
}
void Preferences::setSubLang(const QString &languages)
{
    setString(Key::subLang, languages);
}
void Preferences::setWatchClipboard(bool on)
{
    setBoolean(Key::watchClipboard, on);
}
void Preferences::setNotify(bool on)
{
    setBoolean(Key::notify, on);
}
void Preferences::setKeepAwake(bool on)
{
    setBoolean(Key::keepAwake, on);
}
void Preferences::setAutoUpdate(bool on)
{
    setBoolean(Key::autoUpdate, on);
}
void Preferences::setSettingsTab(const QString &tab)
{
    setString(Key::settingsTab, tab);
}

void Preferences::setLastEngineUpdate(double secondsSince1970)
{
    setNumber(Key::lastEngineUpdate, secondsSince1970);
}

void Preferences::setUpdaterAutomaticChecks(bool on)
{
    setBoolean(Key::updaterAutomaticChecks, on);
}

void Preferences::setUpdaterLastCheck(double secondsSince1970)
{
    setNumber(Key::updaterLastCheck, secondsSince1970);
}

void Preferences::setUpdaterSkippedVersion(const QString &version)
{
    setString(Key::updaterSkippedVersion, version);
}

// With fragmentsRange, 12 gives 8, 0 gives 1, and 2.5 or an absent key gives 4. The value is
// clamped while still a double, because converting one too large for an int, such as 1e12, is
// undefined.
int Preferences::whole(const char *key, Range range) const
{
    const auto value = number(key);
    if (!value || std::trunc(*value) != *value)
        return range.fallback;
    return static_cast<int>(std::clamp<double>(*value, range.least, range.most));
}

int Preferences::concurrentFragments() const
{
    return whole(Key::concurrentFragments, fragmentsRange);
}

int Preferences::concurrentEntries() const
{
    return whole(Key::concurrentEntries, entriesRange);
}

bool Preferences::speedLimit() const
{
    return boolean(Key::speedLimit, false);
}

// Rate and unit fall back separately: when only the unit is stored, it is paired with the default
// rate.
SpeedLimit Preferences::speedLimitValue() const
{
    SpeedLimit limit;
    limit.rate = number(Key::speedLimitRate, limit.rate);
    limit.unit = SpeedLimit::fromRaw(string(Key::speedLimitUnit, {})).value_or(limit.unit);
    return limit;
}

std::optional<SpeedLimit> Preferences::activeSpeedLimit() const
{
    if (!speedLimit())
        return std::nullopt;
    const SpeedLimit limit = speedLimitValue();
    if (!limit.isValid())
        return std::nullopt;
    return limit;
}

void Preferences::setConcurrentFragments(int count)
{
    // Clamped on writing as well, so that the file holds the number that whole() will return.
    setNumber(Key::concurrentFragments,
              std::clamp(count, fragmentsRange.least, fragmentsRange.most));
}

void Preferences::setConcurrentEntries(int count)
{
    setNumber(Key::concurrentEntries, std::clamp(count, entriesRange.least, entriesRange.most));
}

void Preferences::setSpeedLimit(bool on)
{
    setBoolean(Key::speedLimit, on);
}

void Preferences::setSpeedLimitRate(double rate)
{
    // Stored unchecked: speedLimitValue() gives it back as it is, and activeSpeedLimit() withholds
    // an invalid one.
    setNumber(Key::speedLimitRate, rate);
}

void Preferences::setSpeedLimitUnit(SpeedLimit::Unit unit)
{
    // Changes the unit alone and doesn't convert the rate. Rate and unit each emit changed(), so a
    // slot may see a new rate beside the old unit.
    setString(Key::speedLimitUnit, SpeedLimit::rawValue(unit));
}

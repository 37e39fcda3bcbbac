#include "ui/Symbols.h"

#include <QFile>
#include <QHash>

namespace {

struct Symbol {
    const char *themeName; // freedesktop icon-theme name
};

// One row per symbol the views use.
const QHash<QString, Symbol> &table()
{
    static const QHash<QString, Symbol> symbols = {
        {QStringLiteral("arrow.down.circle"), {"folder-download"}},
    };
    return symbols;
}

} // namespace

namespace Symbols {

QString themeName(const QString &symbolName)
{
    const auto found = table().constFind(symbolName);
    return found == table().cend() ? QString() : QString::fromLatin1(found->themeName);
}

QIcon icon(const QString &symbolName)
{
    const QString fallbackFile = QStringLiteral(":/symbols/") + symbolName + QStringLiteral(".svg");
    const QIcon fallback = QFile::exists(fallbackFile) ? QIcon(fallbackFile) : QIcon();
    const QString name = themeName(symbolName);
    return name.isEmpty() ? fallback : QIcon::fromTheme(name, fallback);
}

} // namespace Symbols

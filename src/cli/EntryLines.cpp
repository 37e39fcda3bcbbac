/*
 * Prints entries to standard output, either as one table or as lines that follow chosen entries
 * until they end. show() matches the followed ids against the list it is given, then redraws a
 * block in place on a terminal, or elsewhere prints just the lines that moved on, and tells
 * whether the wait is over. m_drawn and m_shown hold what earlier calls printed, so the same
 * object has to serve a whole wait. printTable() keeps no state and measures its columns before it
 * prints.
 */
#include "cli/EntryLines.h"

#include "cli/Terminal.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr qsizetype titleWidth = 60;

QString shortId(const QString &id)
{
    return id.left(8);
}

QString percent(double progress)
{
    // Rounded down, so that 100% stands for a full 1.0 and nothing less: 0.999 gives 99%. The
    // clamp keeps values outside 0 to 1 from printing as negative or above 100.
    const int whole = static_cast<int>(std::floor(std::clamp(progress, 0.0, 1.0) * 100));
    return QString::number(whole) + QLatin1Char('%');
}

QString cut(const QString &text, qsizetype width)
{
    // The ellipsis counts towards the width: at 60, a text of 61 becomes its first 59 and the
    // ellipsis.
    return text.size() <= width ? text : text.left(width - 1) + QChar(0x2026);
}

int terminalWidth()
{
    // The call fails when standard output is no terminal; 80 columns are assumed then, and also
    // when the width reported is 10 or less.
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 10)
        return size.ws_col;
    return 80;
}

bool ended(const Item *item)
{
    // A removed entry counts as ended, or waiting for it would go on for ever.
    return !item || !item->isActive();
}

void write(const QString &text)
{
    std::fputs(qUtf8Printable(text), stdout);
}

} // namespace

EntryLines::EntryLines(QStringList ids, bool terminal) : m_ids(std::move(ids)), m_terminal(terminal)
{
}

QString EntryLines::line(const QString &id, const Item *item)
{
    if (!item)
        return tr("%1  removed").arg(shortId(id));
    const QString status =
        item->state == Item::State::done && item->filePath ? *item->filePath : item->detail;
    return QStringLiteral("%1  %2  %3  %4 · %5")
        .arg(shortId(id), Terminal::stateWord(item->state), percent(item->progress),
             cut(item->title, titleWidth), status);
}

std::optional<bool> EntryLines::show(const QList<Item> &items)
{
    // Runs parallel to m_ids, with null for an entry that is gone. The pointers lead into items,
    // so they must not outlive this call.
    QList<const Item *> found;
    for (const QString &id : std::as_const(m_ids)) {
        const auto item = std::find_if(items.cbegin(), items.cend(), [&](const Item &entry) {
            // Case is ignored because the commands hand out ids in upper case while toString()
            // gives lower case.
            return entry.id.toString(QUuid::WithoutBraces).compare(id, Qt::CaseInsensitive) == 0;
        });
        found.append(item == items.cend() ? nullptr : &*item);
    }
    if (m_terminal) {
        QString text;
        // Skipped on the first call, when no block stands above the cursor; terminals commonly
        // take a count of 0 as 1 and would climb onto a foreign line.
        if (m_drawn > 0)
            text += QStringLiteral("\x1b[%1A").arg(m_drawn); // back to the first line
        const int width = terminalWidth() - 1; // a full line would wrap and break the redraw
        for (qsizetype i = 0; i < m_ids.size(); ++i)
            text += QStringLiteral("\r\x1b[2K") + cut(line(m_ids[i], found[i]), width)
                    + QLatin1Char('\n');
        write(text);
        m_drawn = static_cast<int>(m_ids.size());
    } else {
        for (qsizetype i = 0; i < m_ids.size(); ++i) {
            const Item *item = found[i];
            // A line for a new state or tenth of the way, not one for every change of speed.
            const QString shown = item ? Terminal::stateWord(item->state)
                                             + QString::number(std::floor(item->progress * 10))
                                       : QString();
            // A removed entry has an empty text here, which value() also gives for an id never
            // printed; without contains() its removal could go unsaid. Progress going from 0.37 to
            // 0.39 keeps the text and prints nothing, 0.41 prints a line.
            if (m_shown.contains(m_ids[i]) && m_shown.value(m_ids[i]) == shown)
                continue;
            m_shown.insert(m_ids[i], shown);
            write(line(m_ids[i], item) + QLatin1Char('\n'));
        }
    }
    // Output to a pipe or file is buffered in blocks, so without this a reader would see the lines
    // late.
    std::fflush(stdout);
    if (!std::all_of(found.cbegin(), found.cend(), ended))
        return std::nullopt;
    // All have ended by now; one that was removed or ended in another state than done makes this
    // false. With no ids at all it is true at once.
    return std::all_of(found.cbegin(), found.cend(),
                       [](const Item *item) { return item && item->state == Item::State::done; });
}

void EntryLines::interrupt()
{
    // show() ends each line with a newline, so the cursor is already below the block.
    std::fflush(stdout);
}

void EntryLines::printTable(const QList<Item> &items)
{
    if (items.isEmpty()) {
        write(tr("The list is empty.") + QLatin1Char('\n'));
        return;
    }
    QList<QStringList> rows{
        {tr("ID"), tr("KIND"), tr("STATE"), tr("PROGRESS"), tr("TITLE"), tr("FILE")}};
    for (const Item &item : items)
        rows.append({shortId(item.id.toString(QUuid::WithoutBraces).toUpper()),
                     Terminal::kindWord(item), Terminal::stateWord(item.state),
                     percent(item.progress), cut(item.title, titleWidth),
                     item.filePath ? *item.filePath : QStringLiteral("—")});
    QList<qsizetype> widths(rows.constFirst().size(), 0);
    for (const QStringList &row : std::as_const(rows)) {
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    for (const QStringList &row : std::as_const(rows)) {
        QString text;
        for (qsizetype column = 0; column < row.size(); ++column) {
            // The last column stays unpadded, so no line ends in blanks. The others get two spaces
            // beyond their widest text: 7 characters make a column of 9.
            const bool last = column + 1 == row.size();
            text += last ? row[column] : row[column].leftJustified(widths[column] + 2);
        }
        write(text + QLatin1Char('\n'));
    }
    std::fflush(stdout);
}

// The shipped translations: complete for every text in the sources, chosen from the desktop's
// language, and covering every window a person opens.
#include "Fixtures.h"

#include "../convert/SampleMedia.h"
#include "app/AboutCommand.h"
#include "app/NubitoApp.h"
#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "model/Analysis.h"
#include "model/FileIntake.h"
#include "model/ItemList.h"
#include "model/ItemStatus.h"
#include "model/ListFile.h"
#include "model/Store.h"
#include "platform/Translations.h"
#include "ui/EngineBanner.h"
#include "ui/FilePreviewRow.h"
#include "ui/FolderTabs.h"
#include "ui/ItemListView.h"
#include "ui/ItemRow.h"
#include "ui/MainWindow.h"
#include "ui/PreviewRow.h"
#include "ui/SettingsView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <sys/stat.h>

namespace {

// Handed to Translations as the folder to search for catalogues. The .ts texts themselves are read
// from the source tree instead, so a test using both covers what is written and what is loaded.
const QString shippedFolder = QStringLiteral(NUBITO_TRANSLATIONS_DIR);

// One text of a catalogue (.ts file).
struct Message {
    QString context;
    QString source;
    QString comment;
    // Set from the numerus="yes" attribute. It decides whether the translation is read as one text
    // or as a list of plural forms.
    bool numerus = false;
    QString type; // empty when finished; "unfinished", "vanished" or "obsolete" otherwise
    // One entry for a plain text, even an untranslated one, whose entry is then empty; one entry
    // for each plural form when numerus is set.
    QStringList forms;

    // A text's identity when catalogues are compared. The comment is part of it, so the same
    // English words used in two senses within one context stay two messages.
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
    QString name() const { return context + QStringLiteral(": “") + source + QStringLiteral("”"); }
    // A single missing plural form is enough to make a message unfinished: the forms {"%n Tag",
    // ""} fail although the type is empty. A message with no form at all fails too.
    bool finished() const
    {
        return type.isEmpty() && !forms.isEmpty()
               && std::none_of(forms.cbegin(), forms.cend(),
                               [](const QString &form) { return form.isEmpty(); });
    }
};

// Reads the file as a stream and appends a message when its translation element is met. This
// relies on the order within a .ts file: the context's name comes before its messages, and source
// and comment come before the translation. A file that can't be opened fails the test and yields
// an empty list.
QList<Message> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "can't read " << path.toStdString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts from a fresh value for each message, so that the comment or forms of the one
            // before can't carry over when this one has no such element. The context stays in
            // force until the next name element.
            current =
                Message{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes",
                        {},      {}};
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            if (current.numerus) {
                // Walks the numerusform children and stops at the end of the translation element.
                // Each readElementText consumes its child's end tag, which keeps the reader at the
                // right depth for the next form.
                while (xml.readNextStartElement())
                    current.forms.append(xml.readElementText());
            } else {
                current.forms.append(xml.readElementText());
            }
            messages.append(current);
        }
    }
    // A malformed file also ends the loop, because atEnd turns true after an error. Without this
    // check, a catalogue broken halfway would pass for a short one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList shippedCatalogues()
{
    // The catalogues are found by listing the folder, not from a fixed list, so a new nubito_*.ts
    // comes under the tests that loop over them as soon as it is added.
    const QDir folder(QStringLiteral(NUBITO_SOURCE_DIR "/translations"));
    QStringList paths;
    for (const QString &name : folder.entryList({QStringLiteral("nubito_*.ts")}, QDir::Files))
        paths << folder.filePath(name);
    return paths;
}

// The tools' and updates' sources lead where nothing listens, and the weekly tool update is off:
// nothing a test starts reaches out.
void leadNowhere(Preferences &preferences)
{
    // A connection to these addresses ends in an error. The setup banner's test depends on that:
    // it waits for the install to fail.
    for (const char *key :
         {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
          Preferences::Key::ffmpegSourceOverride, Preferences::Key::updateFeedOverride})
        preferences.setString(key, QStringLiteral("http://127.0.0.1:9"));
    preferences.setAutoUpdate(false);
}

QString languageOf(const QString &catalogue)
{
    // For "/x/translations/nubito_de.ts" the base name is "nubito_de", and dropping the 7
    // characters of the prefix leaves "de".
    return QFileInfo(catalogue).completeBaseName().mid(int(qstrlen("nubito_")));
}

// The placeholders a text fills in (%1, %2, %n), which its translation must keep.
QStringList placeholders(const QString &text)
{
    // Matches one character after the percent sign, so the markers known here are %0 to %9 and %n.
    // It is static to compile the pattern once for all calls.
    static const QRegularExpression marker(QStringLiteral("%[0-9n]"));
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    // Order and repetition don't count, since a translation may need another word order: "%2 of
    // %1, %1" and "%1: %2" both give {"%1", "%2"}.
    found.removeDuplicates();
    found.sort();
    return found;
}

} // namespace

// The sources' texts, as lupdate finds them now, each with a finished translation in every
// shipped language that keeps its placeholders.
TEST(Translations, EverySourceTextIsTranslatedInEveryShippedLanguage)
{
    // CMake's find_program leaves a value ending in NOTFOUND when it finds nothing. The test is
    // then skipped instead of failed, as the tool is an optional package.
    const QString lupdate = QStringLiteral(NUBITO_LUPDATE);
    if (lupdate.isEmpty() || lupdate.endsWith(QLatin1String("NOTFOUND")))
        GTEST_SKIP() << "lupdate is not installed (qt6-l10n-tools)";
    // The scan writes a new catalogue into a temporary folder, so the shipped ones are never
    // updated by running the test, and no earlier entries mix with the texts found now.
    QTemporaryDir work;
    const QString scanned = work.filePath(QStringLiteral("sources.ts"));
    QProcess scan;
    // The "src" argument below is relative and resolves against this folder, wherever the test
    // itself was started.
    scan.setWorkingDirectory(QStringLiteral(NUBITO_SOURCE_DIR));
    scan.start(lupdate,
               {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral("src"),
                QStringLiteral("-ts"), scanned});
    ASSERT_TRUE(scan.waitForFinished(120000));
    ASSERT_EQ(scan.exitCode(), 0) << scan.readAllStandardError().toStdString();
    const QList<Message> sources = readCatalogue(scanned);
    // A floor against an empty success: if the scan found next to nothing, the loops below would
    // have little to compare and would pass.
    ASSERT_GT(sources.size(), 100) << "lupdate found the sources' texts";

    const QStringList catalogues = shippedCatalogues();
    ASSERT_GE(catalogues.size(), 2);
    for (const QString &catalogue : catalogues) {
        // Indexed by key for lookup from the sources' side. Vanished and obsolete entries get in
        // as well, but their type is not empty, so finished() turns them away. Entries of the
        // catalogue that no source text asks for go unnoticed.
        QHash<QString, Message> translated;
        for (const Message &message : readCatalogue(catalogue))
            translated.insert(message.key(), message);
        QStringList untranslated;
        QStringList lostPlaceholders;
        for (const Message &source : sources) {
            const auto found = translated.constFind(source.key());
            if (found == translated.cend() || !found->finished()) {
                untranslated << source.name();
                continue;
            }
            for (const QString &form : found->forms) {
                // A plural form may leave the count out ("yesterday" for one day).
                QStringList wanted = placeholders(source.source);
                if (source.numerus)
                    wanted.removeAll(QStringLiteral("%n"));
                // For a plural text the count is out of both lists by now, and the other markers
                // must still agree. A source "%n of %1" asks for {"%1"}, which the form "one of
                // %1" meets and the form "one" does not.
                QStringList kept = placeholders(form);
                kept.removeAll(QStringLiteral("%n"));
                if (kept != wanted)
                    lostPlaceholders
                        << source.name() + QStringLiteral(" → “") + form + QStringLiteral("”");
            }
        }
        // An expectation, not an assertion, so that one run reports the gaps of every language.
        EXPECT_TRUE(untranslated.isEmpty())
            << languageOf(catalogue).toStdString() << " lacks " << untranslated.size()
            << " translation(s) (run scripts/translations.sh, then translate):\n  "
            << untranslated.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(lostPlaceholders.isEmpty())
            << languageOf(catalogue).toStdString() << " drops placeholders:\n  "
            << lostPlaceholders.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The first of the desktop's languages that Nubito speaks wins; English, the interface's own
// language, ends the search.
TEST(Translations, TheDesktopsLanguagesChooseTheCatalogue)
{
    // Each row pairs a preference list with the catalogue it must select. An empty choice means
    // that no catalogue is loaded, either because English came first or because no language in the
    // list has one.
    const struct {
        QStringList languages;
        QString chosen;
    } cases[] = {
        {{QStringLiteral("de-DE")}, QStringLiteral("de")},
        {{QStringLiteral("de-AT"), QStringLiteral("fr")}, QStringLiteral("de")},
        {{QStringLiteral("fr-CA")}, QStringLiteral("fr")},
        {{QStringLiteral("nl-NL"), QStringLiteral("fr-FR")}, QStringLiteral("fr")},
        {{QStringLiteral("en-US"), QStringLiteral("de-DE")}, QString()},
        {{QStringLiteral("en-GB")}, QString()},
        {{QStringLiteral("C")}, QString()},
        {{QStringLiteral("nl-NL")}, QString()},
        {{}, QString()},
    };
    for (const auto &[languages, chosen] : cases) {
        const QString label = languages.join(QLatin1Char(','));
        {
            // The inner block ends this object's life before the last check of the loop, which
            // proves that its destruction takes the translators out of the application again. The
            // other tests rely on this when they switch languages.
            const Translations translations(languages, {shippedFolder});
            EXPECT_EQ(translations.language(), chosen) << label.toStdString();
            // Used as a probe: this word's translation must differ from English in each language
            // that the table expects, so a difference shows that the catalogue is really in use
            // and not merely named.
            const QString quit = QCoreApplication::translate("AboutCommand", "Quit");
            if (chosen.isEmpty())
                EXPECT_EQ(quit, QStringLiteral("Quit")) << label.toStdString();
            else
                EXPECT_NE(quit, QStringLiteral("Quit")) << label.toStdString();
        }
        EXPECT_EQ(QCoreApplication::translate("AboutCommand", "Quit"), QStringLiteral("Quit"))
            << "gone with the translations: " << label.toStdString();
    }
    // A folder without catalogues, then the one with them.
    QTemporaryDir empty;
    // The folders are tried in order, and one that holds no catalogue must not end the search.
    const Translations second({QStringLiteral("de")}, {empty.path(), shippedFolder});
    EXPECT_EQ(second.language(), QStringLiteral("de"));
}

// Qt's own texts (the standard buttons of its dialogs) follow, from Debian's Qt translations.
TEST(Translations, QtsStandardButtonsSpeakTheSameLanguage)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                       + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    // In place before the button box is built, so that its standard button gets its label with
    // Qt's catalogue already loaded.
    const Translations translations({QStringLiteral("de-DE")}, {shippedFolder});
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    // Removes the mnemonic marker, which may sit anywhere in the word and is not what is compared.
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Abbrechen"));
}

namespace {

// Nubito started as a person starts it, its language taken from the environment.
class TranslatedProcess : public ::testing::Test {
protected:
    // Lays out a private home for the child process: data, configuration and runtime folders, with
    // the settings written to the path where the child's XDG_CONFIG_HOME will lead it.
    void SetUp() override
    {
        for (const char *folder : {"data", "config/Nubito"})
            QDir().mkpath(path(QLatin1String(folder)));
        QDir().mkdir(path(QStringLiteral("run")));
        // A runtime folder must be open to its owner alone, and Qt complains on the error output
        // about one that is not. The mode is set in a separate step because mkdir's result depends
        // on the umask.
        chmod(QFile::encodeName(path(QStringLiteral("run"))).constData(), 0700);
        Preferences preferences(path(QStringLiteral("config/Nubito/Nubito.conf")));
        leadNowhere(preferences);
    }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // Nubito's own first line on its error output, started with these language variables.
    QString ownLine(const QStringList &arguments,
                    const QList<std::pair<QString, QString>> &language) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The four variables a message language can come from are cleared first, so that the
        // language of whoever runs the tests can't decide a case. Those of the case are added
        // afterwards.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QLatin1String(name));
        for (const auto &[name, value] : language)
            env.insert(name, value);
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // No bus, and none autolaunched: libdbus would fork dbus-launch from a threaded process,
        // whose child can hang before it execs under the sanitizers.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=/nonexistent/nubito-tests-bus"));
        QProcess process;
        process.setProcessEnvironment(env);
        // waitForReadyRead watches the current read channel, which is standard output by default.
        // Without this line, text on the error output would not end the waits below.
        process.setReadChannel(QProcess::StandardError);
        process.start(QStringLiteral(NUBITO_BINARY), arguments);
        // The leading newline lets the search for "\nnubito: " find the line even when it is the
        // very first output, while the same words in the middle of another line don't match.
        QString said = QStringLiteral("\n");
        waitUntil(
            [&] {
                // Waits in steps of up to 50 ms and gathers what has arrived. The loop ends once
                // the wanted prefix is there, when the process has ended by itself, or after 20
                // seconds.
                process.waitForReadyRead(50);
                said += QString::fromUtf8(process.readAllStandardError());
                return said.contains(QLatin1String("\nnubito: "))
                       || process.state() == QProcess::NotRunning;
            },
            20000);
        // The program is not expected to quit by itself after its message, so it is asked to. If
        // it is still there 10 seconds later it is killed, and waited for, so that no process
        // outlives the case.
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
        const QStringList lines = said.split(QLatin1Char('\n'));
        const auto own = std::find_if(lines.cbegin(), lines.cend(), [](const QString &line) {
            return line.startsWith(QLatin1String("nubito: "));
        });
        // Lines from Qt or the system may stand before the program's own, so the first one with
        // the prefix is taken. Without one the result is an empty string, which matches none of
        // the expected sentences.
        return own == lines.cend() ? QString() : *own;
    }

    // Made anew for each test and deleted with it, so settings written by one child don't reach
    // another test.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(TranslatedProcess, TheProgramSpeaksTheLanguageTheEnvironmentNames)
{
    // Builds the expected line in this process from the same catalogues. The translators live only
    // as long as the call, so three calls in a row give three independent languages. For "en" no
    // catalogue is chosen and the source text comes back.
    const auto ignored = [](const QString &language) -> QString {
        const Translations translations(QStringList{language}, {shippedFolder});
        return QStringLiteral("nubito: ")
               + QCoreApplication::translate("NubitoApp",
                                             "“%1” is neither a link nor a file; it is ignored.")
                     .arg(QStringLiteral("bogus:thing"));
    };
    const QString english = ignored(QStringLiteral("en"));
    const QString german = ignored(QStringLiteral("de"));
    const QString french = ignored(QStringLiteral("fr"));
    // If a translation equalled the English sentence, the cases below could not tell the languages
    // apart.
    ASSERT_NE(german, english);
    ASSERT_NE(french, english);
    using Variables = QList<std::pair<QString, QString>>;
    const auto lang = [](const char *value) {
        return std::pair{QStringLiteral("LANG"), QString::fromLatin1(value)};
    };
    // The cases follow the precedence of the environment: LC_MESSAGES wins over LANG, LC_ALL wins
    // over LANG, and the list in LANGUAGE wins over LANG too. With LANGUAGE=en_GB:de the answer is
    // English, although German stands second in the list and is also what LANG names.
    const struct {
        Variables variables;
        QString said;
    } cases[] = {
        {{lang("de_DE.UTF-8")}, german},
        {{lang("fr_FR.UTF-8")}, french},
        {{lang("en_US.UTF-8"), {QStringLiteral("LC_MESSAGES"), QStringLiteral("fr_FR.UTF-8")}},
         french},
        {{lang("en_US.UTF-8"), {QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8")}}, german},
        {{lang("de_DE.UTF-8"), {QStringLiteral("LANGUAGE"), QStringLiteral("fr:de")}}, french},
        {{lang("de_DE.UTF-8"), {QStringLiteral("LANGUAGE"), QStringLiteral("en_GB:de")}}, english},
        {{lang("nl_NL.UTF-8")}, english},
        {{lang("C")}, english},
    };
    for (const auto &[variables, said] : cases) {
        QStringList shown;
        for (const auto &[name, value] : variables)
            shown << name + QLatin1Char('=') + value;
        // A new process for each case, because the language is taken from the environment at its
        // start.
        EXPECT_EQ(ownLine({QStringLiteral("bogus:thing")}, variables), said)
            << shown.join(QLatin1Char(' ')).toStdString();
    }
}

namespace {

// Brings a text into the form in which it is compared: markup removed, mnemonic markers gone, ends
// trimmed. "&Quit" and "<b>Quit</b>" both become "Quit". A literal ampersand is lost as well,
// which does no harm as long as both sides of a comparison pass through here.
QString plain(const QString &text)
{
    QString result =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return result.remove(QLatin1Char('&')).trimmed();
}

// Follows submenus by recursion. The set takes care of texts that turn up more than once, such as
// a tool tip equal to its entry's text.
void addMenuTexts(const QList<QAction *> &actions, QSet<QString> &texts)
{
    for (QAction *action : actions) {
        texts << plain(action->text()) << plain(action->toolTip());
        if (action->menu())
            addMenuTexts(action->menu()->actions(), texts);
    }
}

// Every text a person reads or hears in a window: titles, labels, buttons, fields' hints,
// menu items, tool tips and accessible names, of shown and hidden parts alike.
void addWindowTexts(QWidget &window, QSet<QString> &texts)
{
    // findChildren searches the whole tree below the window but leaves out the window itself,
    // whose own tool tip, accessible name and actions count as well.
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    texts << plain(window.windowTitle());
    for (QWidget *widget : std::as_const(widgets)) {
        texts << plain(widget->toolTip()) << plain(widget->accessibleName());
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << plain(label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << plain(button->text());
        if (auto *field = qobject_cast<QLineEdit *>(widget))
            texts << plain(field->placeholderText());
        if (auto *menu = qobject_cast<QComboBox *>(widget)) {
            // Goes through all the choices, not just the current one, since the others are seen
            // only once the box is opened.
            for (int i = 0; i < menu->count(); ++i)
                texts << plain(menu->itemText(i));
        }
        if (auto *bar = qobject_cast<QMenuBar *>(widget))
            addMenuTexts(bar->actions(), texts);
        // Actions can also hang on a widget directly, for instance for its context menu or a
        // shortcut, without being a child widget that the search above would find.
        addMenuTexts(widget->actions(), texts);
    }
}

// The application started over a temporary home with the tools in place, its settings and
// about windows opened through their menu items: `look` sees the main window, the settings and
// the about window.
void withOpenWindows(const std::function<void(NubitoApp &, const QList<QWidget *> &)> &look)
{
    // Declared first so that it is deleted last, after the application that works in it has gone.
    QTemporaryDir home;
    // Set before the first Preferences and the application are built, so that what they look up in
    // the user's data and configuration folders is found in the temporary home.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    {
        // The block ends this object before the application starts and opens its preferences, so
        // two owners of the same settings are not alive at once.
        Preferences preferences;
        leadNowhere(preferences);
        preferences.setFolder(QDir::homePath() + QStringLiteral("/Downloads"));
    }
    // A list with an entry in every state, each with the texts its row and menu show, and the
    // status line its runner would have written in the language under test.
    const auto entry = [&](const char *title, Item::State state, Quality quality, bool local) {
        Item item;
        item.title = QString::fromLatin1(title);
        item.state = state;
        item.quality = quality;
        item.url = local ? QUrl::fromLocalFile(home.filePath(QStringLiteral("a.wav"))).toString()
                         : QStringLiteral("https://example.com/v");
        // The same words are translated in the context of the runner that would have written them:
        // two contexts may hold different translations of "Finished · %1".
        const char *runner = local ? "ConversionRunner" : "DownloadRunner";
        switch (state) {
        case Item::State::done:
            // Names the file written further down, so that a finished entry points to something
            // that exists.
            item.filePath = home.filePath(QStringLiteral("a.mp4"));
            item.detail = QCoreApplication::translate(runner, "Finished · %1")
                              .arg(local ? QStringLiteral("MP3") : QStringLiteral("1.4 MB"));
            break;
        case Item::State::failed:
            item.detail = QCoreApplication::translate("DownloadRunner",
                                                      "The download ended without saving a file.");
            break;
        case Item::State::paused:
            item.detail =
                QCoreApplication::translate("ItemList", "Paused — press ▶︎ to resume");
            break;
        default: break;
        }
        return item;
    };
    // Five entries cover the paused, failed and done states, links as well as local files, and
    // both sound and video. The callers count on the number and the order: items[0] and items[3]
    // are changed by index just below, and applicationTexts expects five rows.
    QList<Item> items{entry("Concert in the park", Item::State::paused, Quality::p1080, false),
                      entry("Lecture on birds", Item::State::failed, Quality::p720, false),
                      entry("Holiday clip", Item::State::done, Quality::p720, false),
                      entry("Interview", Item::State::done, Quality::mp3, true),
                      entry("Garden walk", Item::State::paused, Quality::small720, true)};
    items[0].wholePlaylist = true;
    items[3].trimStart = 10;
    items[3].evenLoudness = true;
    writeFile(home.filePath(QStringLiteral("a.mp4")), "not really a video");
    // On disk before the application is built, because the list is restored from it at the start.
    writeFile(home.filePath(QStringLiteral("data/Nubito/downloads.json")), ListFile::encode(items));
    // Small scripts that run the system's tools, so that no setup starts.
    const QString bin = home.filePath(QStringLiteral("bin"));
    Engine::setBinDirForTesting(bin);
    QDir().mkpath(bin);
    for (const char *tool : {"yt-dlp", "ffmpeg", "ffprobe", "deno"}) {
        // A tool the system has is wrapped by a script that passes all arguments on. A missing one
        // becomes a script that succeeds without output, so the tool still counts as present. The
        // quotes keep a path with spaces in one piece.
        const auto found = Engine::installedBySystem(QLatin1String(tool));
        writeFile(bin + QLatin1Char('/') + QLatin1String(tool),
                  found ? "#!/bin/sh\nexec '" + found->toUtf8() + "' \"$@\"\n"
                        : QByteArray("#!/bin/sh\nexit 0\n"));
        // Done after writing, because the file is left without write permission. Read permission
        // is needed beside execute, as the shell has to read the script it runs.
        QFile::setPermissions(bin + QLatin1Char('/') + QLatin1String(tool),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    {
        // The block destroys the application before the tools' folder and the environment are put
        // back, so nothing in it runs on with the real ones.
        NubitoApp application;
        application.show();
        // The list is read on a worker while the window is built; its rows are part of the look.
        EXPECT_TRUE(waitUntil([&] { return application.store().list().isRestored(); }, 30000));
        QAction *settings = nullptr;
        QAction *about = nullptr;
        // Finds both commands by walking the menus and comparing pointers, rather than triggering
        // them straight away. A command that was dropped from the menus thus stays null and fails
        // the check. Every entry of the bar is expected to carry a menu.
        for (QAction *menu : application.window().menuBar()->actions()) {
            for (QAction *item : menu->menu()->actions()) {
                if (item == application.commands().settings())
                    settings = item;
                if (item == application.commands().about())
                    about = item;
            }
        }
        EXPECT_TRUE(settings && about) << "both windows are in the menus";
        if (settings)
            settings->trigger();
        // The settings ask yt-dlp for its version when they first show; the answer changes a
        // label's text, so it is awaited before anything is measured.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *version = window->findChild<QLabel *>(QStringLiteral("engineVersion"));
            if (!version)
                continue;
            EXPECT_TRUE(waitUntil([&] { return version->text() != QStringLiteral("…"); }, 10000));
        }
        if (about)
            about->trigger();
        // The second pass gives a turn to work that the first one set off, such as laying out a
        // window that has just been shown.
        QApplication::processEvents();
        QApplication::processEvents();
        QList<QWidget *> windows{&application.window()};
        // The main window is already first in the list and is kept from entering twice by its
        // title. Menus are left out because they are top-level widgets too.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() != QLatin1String("Nubito")
                && !qobject_cast<QMenu *>(window))
                windows.append(window);
        }
        EXPECT_EQ(windows.size(), 3) << "the main window, the settings and the about window";
        if (windows.size() == 3) {
            // topLevelWidgets promises no order, so the two are swapped if the settings came last.
            // The callback can then rely on 0 being the main window, 1 the settings and 2 the
            // about window, and it is not called unless there are exactly three.
            if (windows[2]->findChild<SettingsView *>() || qobject_cast<SettingsView *>(windows[2]))
                windows.swapItemsAt(1, 2);
            look(application, windows);
        }
        // An install that may have started is given time to end before the application is
        // destroyed. The result is ignored, as this is no check.
        waitUntil([&] { return !application.engineManager().installing(); });
    }
    Engine::setBinDirForTesting(QString());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

// Gathers the widgets' texts and adds those of the list's rows, which no search through child
// widgets can find. The language is whatever is installed at the time of the call, so the caller
// sets it up first.
QSet<QString> applicationTexts()
{
    QSet<QString> texts;
    withOpenWindows([&](NubitoApp &application, const QList<QWidget *> &windows) {
        for (QWidget *window : windows)
            addWindowTexts(*window, texts);
        // The rows paint their texts and buttons; their menus open on demand.
        auto *list = windows[0]->findChild<ItemListView *>();
        EXPECT_TRUE(list);
        const QList<Item> items = application.store().list().items();
        EXPECT_EQ(items.size(), 5);
        for (const Item &item : items) {
            texts << ItemRow::summary(item);
            for (const ItemRow::Button &button : ItemRow::buttons(item))
                texts << button.tooltip;
            if (list) {
                // menuFor gives a new menu for each call, which this pointer deletes once its
                // texts are taken.
                const std::unique_ptr<QMenu> menu(list->menuFor(item));
                addMenuTexts(menu->actions(), texts);
            }
        }
    });
    return texts;
}

// Texts that stay as they are in every language: names, and what holds no words.
bool keptEverywhere(const QString &text)
{
    // Matches a text without a single letter of any script, such as "1:30" or "·", and also the
    // empty text.
    static const QRegularExpression wordless(QStringLiteral("^[^\\p{L}]*$"));
    // Anchored at both ends, so a name is excused only when it stands alone, with or without the
    // arrow before it: "Firefox" passes, while "Open Firefox" must be translated.
    static const QRegularExpression names(QStringLiteral(
        "^(⬇︎ )?(Nubito|yt-dlp|FFmpeg|Deno|Chrome|Chromium|Firefox|Edge|Brave|Opera|Vivaldi|"
        "nubito\\.app|MP3|AAC|M4A|MP4|FLAC|WAV|Opus|OGG|4K)$"));
    // Links and paths, in their absolute form or shortened with a tilde, are data and not wording.
    return wordless.match(text).hasMatch() || names.match(text).hasMatch()
           || text.startsWith(QLatin1String("http")) || text.startsWith(QLatin1Char('/'))
           || text.startsWith(QLatin1Char('~'));
}

// The texts that a catalogue deliberately keeps as in English ("Format" in German), as
// patterns with their placeholders open.
QList<QRegularExpression> keptByTranslator(const QString &language)
{
    static const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
    QList<QRegularExpression> kept;
    for (const Message &message :
         readCatalogue(QStringLiteral(NUBITO_SOURCE_DIR "/translations/nubito_") + language
                       + QStringLiteral(".ts"))) {
        // Only a finished message with a form equal to its source counts as kept on purpose. An
        // unfinished one is no excuse for English in a window.
        if (!message.finished() || !message.forms.contains(message.source))
            continue;
        // Windows show the text with its placeholders filled in, so each one must match anything:
        // "Format %1" turns into a pattern for "Format " followed by any text. The parts are
        // escaped before they are joined, or the ".*" between them would be escaped too. plain()
        // puts the source in the same form as the gathered texts.
        QStringList parts = plain(message.source).split(placeholder);
        for (QString &part : parts)
            part = QRegularExpression::escape(part);
        const QString pattern = parts.join(QStringLiteral(".*"));
        kept << QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
    }
    return kept;
}

} // namespace

TEST(TranslatedWindows, NoEnglishIsLeftInTheWindowsOfATranslatedDesktop)
{
    // Gathered while no translation is installed, as the yardstick for both languages.
    const QSet<QString> english = applicationTexts();
    // Without a known text in it the English set could be empty, and then nothing would ever count
    // as left in English.
    ASSERT_TRUE(english.contains(QStringLiteral("Save or convert video and audio")));
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr")}) {
        QSet<QString> shown;
        {
            // Installed before the application is built, so that texts set in constructors are
            // translated too, and removed at the end of the block before the next language starts.
            const Translations translations({language}, {shippedFolder});
            ASSERT_EQ(translations.language(), language);
            shown = applicationTexts();
        }
        const QList<QRegularExpression> kept = keptByTranslator(language);
        QStringList left;
        for (const QString &text : shown) {
            // A text is suspect only if the English run showed exactly the same one. Names, links
            // and paths are let through here, and what the catalogue itself keeps is let through
            // by the patterns below.
            if (text.isEmpty() || !english.contains(text) || keptEverywhere(text))
                continue;
            if (std::any_of(kept.cbegin(), kept.cend(), [&](const QRegularExpression &pattern) {
                    return pattern.match(text).hasMatch();
                }))
                continue;
            left << text;
        }
        left.sort();
        EXPECT_TRUE(left.isEmpty()) << language.toStdString() << " windows still show English:\n  "
                                    << left.join(QStringLiteral("\n  ")).toStdString();
    }
}

namespace {

// Texts that do not fit the room their window gives them. Labels that shorten their text on
// purpose (with the whole text as their tip) are left out.
QStringList cutOffTexts(QWidget &window)
{
    QStringList cut;
    const auto widgets = window.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Asks whether the widget would be seen with the window open. A tab page that is not in
        // front is skipped, so a caller has to open each tab and measure again.
        if (!widget->isVisibleTo(&window))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // An Ignored width is the mark of the labels that shorten themselves: they accept any
            // width, so their size hint says nothing about a fault.
            if (label->text().isEmpty()
                || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
                continue;
            // A label that wraps is short of height when it is too narrow, and one that doesn't is
            // short of width, so each is measured in the direction where it would lose text.
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->sizeHint().width() <= label->width();
            if (!fits)
                cut << plain(label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
                cut << plain(button->text());
        } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            // The hint an empty field shows is cut short where the field ends.
            const int room =
                field->width() - field->textMargins().left() - field->textMargins().right() - 2 * 6;
            // Only an empty field shows its hint. The room is the width less the text margins and
            // 6 pixels on either side: a field 200 pixels wide without margins has 188 for its
            // hint.
            if (field->text().isEmpty() && !field->placeholderText().isEmpty()
                && field->fontMetrics().horizontalAdvance(field->placeholderText()) > room)
                cut << field->placeholderText();
        } else if (auto *scroll = qobject_cast<QScrollArea *>(widget)) {
            // A settings page scrolls up and down, never sideways: rows wider than the page
            // would be cut at its right edge, and its margin with them.
            if (scroll->widget() && scroll->widget()->width() > scroll->viewport()->width())
                cut << QStringLiteral("the rows of the page ") + scroll->widget()->objectName();
        }
    }
    return cut;
}

} // namespace

// The room a window has on a 1366×768 screen once a panel and a title bar have taken theirs.
constexpr QSize smallScreenRoom(1366, 768 - 48 - 40);

// Every shipped language laid out in the windows, each settings tab opened by a click and the
// speed limit's refusal showing: no text is cut off, and every window fits a small screen.
// The pictures land in the build's screenshots folder for a person to look at.
TEST(TranslatedWindows, EveryLanguageFitsItsWindows)
{
    // English has no catalogue and stands first by hand, so the source texts are measured like the
    // translations.
    QStringList languages{QStringLiteral("en")};
    for (const QString &catalogue : shippedCatalogues())
        languages << languageOf(catalogue);
    for (const QString &language : std::as_const(languages)) {
        const Translations translations({language}, {shippedFolder});
        withOpenWindows([&](NubitoApp &application, const QList<QWidget *> &windows) {
            QStringList cut;
            const QString prefix = QStringLiteral("translated-") + language + QLatin1Char('-');
            QApplication::processEvents();
            cut << cutOffTexts(*windows[0]);
            saveScreenshot(*windows[0], prefix + QStringLiteral("main"));
            // A video chosen, then a sound being trimmed: the file controls' longest rows.
            FileIntake &intake = application.store().fileIntake();
            for (const auto kind : {SampleMedia::Kind::video720, SampleMedia::Kind::aac}) {
                const QString file = SampleMedia::path(kind);
                // An assertion in here leaves only this lambda. The function that called it
                // carries on and still cleans up the application, the folder and the environment.
                ASSERT_FALSE(file.isEmpty());
                // Emptied before each sample, so that the wait below ends on the info or the error
                // of this file and not on what the one before left behind.
                intake.setFiles({});
                intake.addFiles({QUrl::fromLocalFile(file)});
                ASSERT_TRUE(waitUntil([&] { return intake.fileInfo() || intake.fileError(); }));
                // Trimming is switched on for the sound only, so the video is measured with its
                // plain controls and the sound with the trimming row.
                intake.setTrimming(kind == SampleMedia::Kind::aac);
                QApplication::processEvents();
                cut << cutOffTexts(*windows[0]);
                saveScreenshot(*windows[0],
                               prefix + QStringLiteral("main-file-") + QString::number(int(kind)));
            }
            intake.setFiles({});
            auto *tabs = windows[1]->findChild<FolderTabs *>();
            ASSERT_TRUE(tabs);
            // Only direct children are tab buttons. A deeper search would bring in the buttons on
            // the pages as well.
            auto tabButtons =
                tabs->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
            // Children are listed in the order they were created or raised, so the buttons are
            // sorted by position. The index then counts tabs from the left, and index 0 is the
            // General page, where the refusal is looked for.
            std::sort(tabButtons.begin(), tabButtons.end(),
                      [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
            ASSERT_EQ(tabButtons.size(), 3);
            // The refusal of a speed that is no rate: the General form's longest state.
            application.store().preferences().setSpeedLimit(true);
            auto *rate = windows[1]->findChild<QLineEdit *>(QStringLiteral("speedLimitRate"));
            ASSERT_TRUE(rate);
            // Selected first, so that the typed word replaces the present rate instead of being
            // added to it.
            rate->selectAll();
            QTest::keyClicks(rate, QStringLiteral("fast"));
            for (int i = 0; i < int(tabButtons.size()); ++i) {
                QTest::mouseClick(tabButtons[i], Qt::LeftButton);
                QApplication::processEvents();
                if (i == 0) {
                    auto *refusal =
                        windows[1]->findChild<QWidget *>(QStringLiteral("speedLimitWarning"));
                    EXPECT_TRUE(refusal && refusal->isVisibleTo(windows[1]));
                }
                cut << cutOffTexts(*windows[1]);
                saveScreenshot(*windows[1],
                               prefix + QStringLiteral("settings-") + QString::number(i + 1));
            }
            cut << cutOffTexts(*windows[2]);
            saveScreenshot(*windows[2], prefix + QStringLiteral("about"));
            for (QWidget *window : windows) {
                // Takes the larger of the two sizes in each direction, so a frame is counted where
                // the platform reports one. The limit is 1366 by 680 pixels, which is 768 less 48
                // and 40.
                const QSize size = window->frameGeometry().size().expandedTo(window->size());
                if (size.width() > smallScreenRoom.width()
                    || size.height() > smallScreenRoom.height())
                    cut << window->windowTitle()
                               + QStringLiteral(" is larger than a small screen's room: ")
                               + QString::number(size.width()) + QLatin1Char('x')
                               + QString::number(size.height());
            }
            // The main window is measured three times and the settings once for each tab, so a
            // text cut off in all of them would otherwise be listed again and again.
            cut.removeDuplicates();
            EXPECT_TRUE(cut.isEmpty()) << language.toStdString() << " is cut off in:\n  "
                                       << cut.join(QStringLiteral("\n  ")).toStdString();
        });
    }
}

// The setup banner of a first start, while it works and once it has failed, in the main
// window's width.
TEST(TranslatedWindows, TheSetupBannerFitsInEveryLanguage)
{
    QStringList languages{QStringLiteral("en")};
    for (const QString &catalogue : shippedCatalogues())
        languages << languageOf(catalogue);
    QTemporaryDir home;
    Preferences preferences(home.filePath(QStringLiteral("Nubito.conf")));
    leadNowhere(preferences);
    // Nothing has been put into this folder, so the tools are missing as on a first start and the
    // install below has work to do.
    Engine::setBinDirForTesting(home.filePath(QStringLiteral("bin")));
    QNetworkAccessManager network;
    for (const QString &language : std::as_const(languages)) {
        const Translations translations({language}, {shippedFolder});
        // Made anew for each language, after the translations, so that neither a text nor an error
        // of the last round is left in it.
        EngineManager engine(preferences, network);
        // Declared after the engine and so destroyed before it: the banner, a child of this
        // window, never outlives the engine it was given.
        QWidget window;
        window.setFixedWidth(660);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new EngineBanner(engine, &window));
        // Takes up the spare height, so the banner keeps its natural size and is measured as it
        // would be at the top of a window.
        layout->addStretch(1);
        window.show();
        engine.install();
        QApplication::processEvents();
        // Measured right after the start, while the install is still at work. The second
        // measurement follows once the error is there, whose text is laid out anew.
        QStringList cut = cutOffTexts(window);
        saveScreenshot(window, QStringLiteral("translated-") + language + QStringLiteral("-setup"));
        EXPECT_TRUE(waitUntil([&] { return engine.error().has_value(); }, 20000));
        QApplication::processEvents();
        cut << cutOffTexts(window);
        saveScreenshot(window,
                       QStringLiteral("translated-") + language + QStringLiteral("-setup-failed"));
        EXPECT_TRUE(cut.isEmpty()) << language.toStdString() << " is cut off in:\n  "
                                   << cut.join(QStringLiteral("\n  ")).toStdString();
        // The engine is destroyed at the end of this round, so the install is given time to finish
        // first.
        waitUntil([&] { return !engine.installing(); });
    }
    Engine::setBinDirForTesting(QString());
}

// A list saved in German and opened in French: what Nubito itself wrote in the rows (paused,
// paused at quit, finished with its size) reads in French, with French numbers, while
// downloads.json keeps the German line beside its language-free form, and a tool's own line
// stays as it printed it.
TEST(Translations, ARowsOwnWordsFollowTheLanguageNubitoRunsIn)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("downloads.json"));
    // Holds the default locale found at the start, to be put back at the end, since setDefault
    // changes it for the whole process.
    const QLocale before;
    const auto entry = [](Quality quality, bool local) {
        Item item;
        item.quality = quality;
        item.url =
            local ? QStringLiteral("file:///music/a.wav") : QStringLiteral("https://a.test/v");
        return item;
    };
    QList<Item> items{entry(Quality::mp3, true), entry(Quality::p720, false),
                      entry(Quality::p720, false), entry(Quality::p1080, false)};
    const QString toolLine = QStringLiteral("ERROR: [generic] Unsupported URL: https://a.test/v");
    {
        // Two settings make up the language: the default locale gives the numbers their form, as
        // in "1,4", and the catalogue gives the words. Both have to be German when the lines are
        // written.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const Translations german({QStringLiteral("de")}, {shippedFolder});
        ItemList list(file, nullptr, nullptr);
        for (int i = 0; i < int(items.size()); ++i)
            list.insertItem(i, items[i]);
        // Put into a running state so that pauseForQuit has a running item to stop. Its row is
        // later expected with the longer wording that tells how to resume.
        list.update(items[0].id, [](Item &i) { i.state = Item::State::downloading; });
        list.pauseForQuit(); // the conversion, and the two waiting downloads
        list.update(items[1].id, [](Item &i) {
            i.state = Item::State::done;
            // say() records a status from which the line can be written anew in another language,
            // while setting detail alone, as for the failed item below, leaves just a fixed line.
            i.say(ItemStatus::finishedDownload(1'450'000));
        });
        list.update(items[2].id, [&](Item &i) {
            i.state = Item::State::failed;
            i.detail = toolLine;
        });
        // Resumed and then paused by hand, which is worded differently from a pause at quit: the
        // last row is expected as a bare "En pause", the first with the hint on resuming.
        list.resume(items[3].id);
        list.pause(items[3].id);
        // The file is read right after this block, so the saves have to be finished by then.
        list.waitForSaves();
    }
    const QByteArray json = readFile(file);
    EXPECT_TRUE(json.contains(QStringLiteral("\"detail\":\"Fertig · 1,4 MB\"").toUtf8()))
        << json.constData();
    // The size is stored as a plain number of bytes. From it the French row can say "1,4 Mo"
    // instead of repeating "1,4 MB".
    EXPECT_TRUE(
        json.contains(QByteArrayLiteral("\"status\":{\"kind\":\"finished\",\"bytes\":1450000}")));

    // The German catalogue went with its block, so from here on only the French one is in place.
    // The list is built anew from the file, as after a restart.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const Translations french({QStringLiteral("fr")}, {shippedFolder});
    ItemList list(file, nullptr, nullptr);
    ASSERT_EQ(list.items().size(), 4);
    const QStringList rows{ItemRow::summary(list.items()[0]), ItemRow::summary(list.items()[1]),
                           ItemRow::summary(list.items()[2]), ItemRow::summary(list.items()[3])};
    // The first, second and last rows are worded in French from what was stored. The third has no
    // status of Nubito's own, so the tool's line follows the translated start of the row
    // unchanged.
    EXPECT_EQ(rows, (QStringList{
                        QStringLiteral("Son · En pause — appuyez sur ▶︎ pour reprendre"),
                        QStringLiteral("720p · Terminé · 1,4 Mo"),
                        QStringLiteral("720p · ") + toolLine, QStringLiteral("1080p · En pause")}));
    QLocale::setDefault(before);
}

// Counts take the language's own plural forms, whatever English does with them.
TEST(Translations, CountsTakeTheLanguagesPluralForms)
{
    const Translations translations({QStringLiteral("de")}, {shippedFolder});
    // A fixed moment, passed in together with the other time, keeps the results independent of the
    // clock.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    // The values sit on both sides of the steps: 59 seconds are still seconds, and 60 become "1
    // Minute" in the singular. One day back or ahead has a word of its own without a number. A
    // negative value lies in the future.
    const struct {
        qint64 secondsAgo;
        const char *said;
    } times[] = {
        {1, "vor 1 Sekunde"},       {59, "vor 59 Sekunden"},     {60, "vor 1 Minute"},
        {120, "vor 2 Minuten"},     {3600, "vor 1 Stunde"},      {86400, "gestern"},
        {3 * 86400, "vor 3 Tagen"}, {-2 * 3600, "in 2 Stunden"}, {-86400, "morgen"},
    };
    // The sign is turned round: 120 gives a time two minutes before now, and -7200 one two hours
    // after it.
    for (const auto &[secondsAgo, said] : times)
        EXPECT_EQ(SettingsView::relativeTime(now.addSecs(-secondsAgo), now),
                  QString::fromUtf8(said))
            << secondsAgo;

    const QList<QUrl> two{QUrl::fromLocalFile(QStringLiteral("/a.wav")),
                          QUrl::fromLocalFile(QStringLiteral("/b.wav"))};
    EXPECT_EQ(FilePreviewRow::subtitle(two, std::nullopt),
              QStringLiteral("2 Dateien · jede wird als eigene Datei gespeichert"));
    Analysis playlist;
    playlist.isPlaylist = true;
    // One and twelve videos take different forms in German. The count is written as qint64 in both
    // pairs so that they have the same type, which the list in braces needs.
    for (const auto &[count, said] : {std::pair{qint64(1), "Playlist · 1 Video"},
                                      std::pair{qint64(12), "Playlist · 12 Videos"}}) {
        playlist.count = count;
        EXPECT_EQ(PreviewRow::information(playlist), QString::fromUtf8(said));
    }
}

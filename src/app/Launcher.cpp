#include "app/Launcher.h"

#include "BuildConfig.h"
#include "cli/InstanceClient.h"
#include "platform/Folders.h"
#include "platform/Notifications.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

#include <dlfcn.h>

namespace {

void printLine(const QString &line)
{
    std::fprintf(stderr, "nubito: %s\n", qUtf8Printable(line));
}

// Beside the program in a build, in lib/nubito of the prefix once installed.
QStringList moduleCandidates()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir folder = QFileInfo(program).dir();
    return {folder.filePath(QLatin1String(windowModuleName)),
            QDir::cleanPath(folder.filePath(QLatin1String(BuildConfig::windowModuleFromBinary)
                                            + QLatin1Char('/') + QLatin1String(windowModuleName)))};
}

// An application object of the core only, with the interface's translation, for a launch
// that ends without a window but has something to say.
struct QuietApplication {
    QuietApplication(int &argc, char **argv) : qt(argc, argv)
    {
        QCoreApplication::setApplicationName(QStringLiteral("Nubito"));
        QCoreApplication::setOrganizationName(QStringLiteral("Nubito"));
    }
    QCoreApplication qt;
    const Translations translations{QLocale::system().uiLanguages(), Translations::folders()};
};

} // namespace

Launcher::Launcher(int &argc, char **argv, const QStringList &arguments)
    : m_argc(argc),
      m_argv(argv),
      m_given(InstanceMessage::fromCommandLine(arguments, QDir::currentPath()))
{
}

Launcher::~Launcher() = default;

int Launcher::run()
{
    m_display = DisplayCheck::run();
    m_dataFolder = Folders::dataRoot();
    m_place = SingleInstance::place(m_dataFolder);
    m_instance = std::make_unique<SingleInstance>(m_place.folder, m_dataFolder);
    // A headless queue gives way to a launch that opens the window, which carries on with it.
    if (m_display.canOpenWindow()) {
        for (const QUuid &id :
             InstanceClient::takeOver(m_instance->socketPath()).value_or(QList<QUuid>()))
            m_takenOver.append(id.toString(QUuid::WithoutBraces));
    }
    m_outcome = m_instance->start(m_given.entries, InstanceMessage::activationFromEnvironment(),
                                  m_display.canOpenWindow());
    switch (m_outcome) {
    case SingleInstance::Outcome::handedOver:
        if (!m_given.ignored.isEmpty() || !m_given.refused.isEmpty()) {
            QuietApplication quiet(m_argc, m_argv);
            for (const QString &line : notices())
                printLine(line);
        }
        return 0;
    case SingleInstance::Outcome::failed:
        // A window says it where a person sees windows; the offscreen platform has nobody.
        return m_display.hasScreen() ? openWindow() : tell();
    case SingleInstance::Outcome::listening:
    case SingleInstance::Outcome::alone: break;
    }
    return openWindow();
}

int Launcher::openWindow()
{
    QStringList errors;
    for (const QString &path : moduleCandidates()) {
        if (!QFileInfo::exists(path))
            continue;
        // RTLD_LOCAL: its own copy of the core stays its own.
        if (void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL)) {
            if (const auto main = reinterpret_cast<WindowMain>(dlsym(module, windowMainName)))
                return main(&m_argc, m_argv, this);
        }
        errors.append(QString::fromLocal8Bit(dlerror()));
    }
    QuietApplication quiet(m_argc, m_argv);
    const QString sentence =
        errors.isEmpty()
            ? QCoreApplication::translate("Launcher", "Nubito's window module is missing: %1.")
                  .arg(moduleCandidates().join(QStringLiteral(", ")))
            : QCoreApplication::translate("Launcher", "Nubito's window module can't be loaded: %1.")
                  .arg(errors.join(QStringLiteral("; ")));
    printLine(sentence);
    return 1;
}

int Launcher::tell()
{
    QuietApplication quiet(m_argc, m_argv);
    for (const QString &line : notices())
        printLine(line);
    const QString sentence = failure();
    printLine(sentence);
    // A launch from the desktop has no terminal: the desktop's notifications say it there.
    Notifications notifications;
    notifications.showNow(QStringLiteral("Nubito"), sentence);
    return 1;
}

QStringList Launcher::entries() const
{
    return m_instance ? m_instance->pending() : m_given.entries;
}

QStringList Launcher::notices() const
{
    QStringList lines;
    for (const QString &argument : m_given.ignored)
        lines.append(InstanceMessage::ignoredText(argument));
    for (const InstanceMessage::Refusal &refusal : m_given.refused)
        lines.append(InstanceMessage::refusalText(refusal));
    if (m_outcome == SingleInstance::Outcome::alone) {
        // Made again now, in the language installed by now.
        const QString place = SingleInstance::place(m_dataFolder).error;
        lines.append(place.isEmpty() ? m_instance->error()
                                     : place + QLatin1Char(' ') + m_instance->error());
    }
    return lines;
}

QString Launcher::failure() const
{
    if (m_outcome != SingleInstance::Outcome::failed)
        return {};
    // A launch that could only hand over says first why it could not be the instance.
    const QString error = m_instance->error();
    if (m_display.canOpenWindow())
        return error;
    // The hand-over's own sentence, or only what was not passed on, which begins with a space.
    return m_display.reason()
           + (error.isEmpty() || error.startsWith(QLatin1Char(' ')) ? error
                                                                    : QLatin1Char(' ') + error);
}

QString Launcher::socketFolder() const
{
    return m_place.folder;
}

int Launcher::takeListener()
{
    return m_instance ? m_instance->takeListener() : -1;
}

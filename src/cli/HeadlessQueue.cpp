#include "cli/HeadlessQueue.h"

#include "cli/InstanceClient.h"
#include "platform/Folders.h"
#include "platform/SignalWatcher.h"
#include "platform/WebAddress.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr qint64 stopTimeout = 5000; // milliseconds

void printLine(const QString &line)
{
    std::fprintf(stderr, "nubito: %s\n", qUtf8Printable(line));
}

} // namespace

HeadlessQueue::HeadlessQueue(SingleInstance &instance, QObject *parent)
    : QObject(parent), m_instance(instance)
{
    m_engineManager = std::make_unique<EngineManager>(m_preferences, m_network);
    EngineManager::setShared(m_engineManager.get());
    StoreContext context;
    context.preferences = &m_preferences;
    m_store = std::make_unique<Store>(std::move(context));
    Store::setShared(m_store.get());
    m_commands = std::make_unique<InstanceCommands>(*m_store, InstanceCommands::Mode::headless);
    connect(m_commands.get(), &InstanceCommands::takeOverRequested, this, &HeadlessQueue::takeOver);
    m_instance.setRequestHandler([this](const QJsonObject &request, SingleInstance::Reply reply) {
        if (m_ending)
            return reply(InstanceCommands::failure(tr("Nubito is ending.")));
        m_commands->handle(request, std::move(reply));
    });
    // A later launch that could open no window handed its links over: a nubito: link that
    // asks to start downloads as it would from the window; the rest has no link field to go to.
    connect(&m_instance, &SingleInstance::received, this, [this](const QStringList &entries) {
        for (const QString &entry : entries) {
            const LinkIntake::OpenRequest request = LinkIntake::read(entry);
            if (request.link && request.start && WebAddress::isValid(request.link->trimmed())) {
                m_store->queue(
                    {Store::downloadItem(request.link->trimmed(), m_preferences.quality(),
                                         m_preferences.subtitles(), false, m_store->folder())});
                continue;
            }
            printLine(tr("“%1” was not opened: Nubito runs without a window. “nubito add” "
                         "queues a link.")
                          .arg(entry.left(InstanceCommands::maxOperandSize)));
        }
    });
    // What the window's setup banner would say, said on standard error.
    connect(m_engineManager.get(), &EngineManager::errorChanged, this,
            [](const std::optional<QString> &error) {
                if (error)
                    printLine(*error);
            });
    m_engineManager->ensureInstalled();
}

HeadlessQueue::~HeadlessQueue()
{
    m_instance.setRequestHandler({});
    m_commands.reset();
    m_store->list().waitForSaves();
    Store::setShared(nullptr);
    m_store.reset();
    EngineManager::setShared(nullptr);
    m_engineManager.reset(); // before the network manager it uses
}

void HeadlessQueue::end(std::function<void()> done)
{
    if (m_ending)
        return;
    m_ending = true;
    m_store->list().pauseForQuit();
    m_store->list().waitForSaves();
    // The stopped processes end in a moment, and their runs tidy up after them.
    auto *wait = new QTimer(this);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    connect(wait, &QTimer::timeout, this, [this, wait, clock, done = std::move(done)] {
        if (!m_store->list().runsEnded() && clock->elapsed() < stopTimeout)
            return;
        wait->stop();
        m_store->list().waitForSaves();
        done();
    });
    wait->start(10);
}

void HeadlessQueue::takeOver(SingleInstance::Reply reply)
{
    // No command reaches this queue any more: the window is the one to ask.
    m_instance.stopListening();
    QJsonArray resume;
    for (const Item &item : m_store->list().items()) {
        if (item.isActive())
            resume.append(item.id.toString(QUuid::WithoutBraces).toUpper());
    }
    // Answered at once: the window waits for the list's lock, which goes when this ends.
    reply({{QStringLiteral("ok"), true}, {QStringLiteral("resume"), resume}});
    end([] { QCoreApplication::quit(); });
}

int HeadlessQueue::run()
{
    // Signals end the queue safely from here on, even while it starts.
    SignalWatcher signalWatcher({SIGTERM, SIGINT, SIGHUP});

    const QString socket = InstanceClient::socketPath();
    const auto running =
        InstanceClient::ask(socket, {{QStringLiteral("request"), QStringLiteral("list")},
                                     {QStringLiteral("ids"), QJsonArray()}});
    if (running.status == InstanceClient::Answer::Status::answered) {
        printLine(tr("Nubito is already running; its queue is the one that runs."));
        return 0;
    }
    const QString dataFolder = Folders::dataRoot();
    const SingleInstance::Place place = SingleInstance::place(dataFolder);
    SingleInstance instance(place.folder, dataFolder);
    switch (instance.start({})) {
    case SingleInstance::Outcome::listening: break;
    case SingleInstance::Outcome::handedOver:
        printLine(tr("Nubito is already running; its queue is the one that runs."));
        return 0;
    case SingleInstance::Outcome::alone:
        // A queue no command can reach could never be given anything.
        printLine(place.error.isEmpty() ? instance.error()
                                        : place.error + QLatin1Char(' ') + instance.error());
        return 1;
    case SingleInstance::Outcome::failed: printLine(instance.error()); return 1;
    }

    instance.serve();
    HeadlessQueue queue(instance);
    if (isatty(STDERR_FILENO))
        printLine(tr("Nubito runs without a window. “nubito add” queues a link, “nubito list” "
                     "shows the list; Ctrl+C pauses what runs and ends."));
    connect(&signalWatcher, &SignalWatcher::received, &queue,
            [&queue] { queue.end([] { QCoreApplication::quit(); }); });
    // Whatever ends the event loop, nothing running is left unpaused.
    connect(qApp, &QCoreApplication::aboutToQuit, &queue, [&queue] {
        if (queue.store().list().hasRunning())
            queue.store().list().pauseForQuit();
        queue.store().list().waitForSaves();
    });
    return QCoreApplication::exec();
}

// The link field and the links that reach it from outside: opened addresses and the clipboard.
#include "model/LinkIntake.h"

#include "BuildConfig.h"
#include "convert/ClipTime.h"
#include "engine/Engine.h"
#include "engine/Job.h"
#include "engine/OutsideText.h"
#include "model/Delay.h"
#include "model/DownloadRunner.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"
#include "platform/WebAddress.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>
#include <cmath>

namespace {

// The value of the first query item named name; none when there is no such item. An
// address whose parts can't be read has no items.
std::optional<QString> firstItem(const QUrl &url, const QString &name)
{
    if (!url.isValid() || !url.hasQuery())
        return std::nullopt;
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

} // namespace

LinkIntake::OpenRequest LinkIntake::read(const QString &address)
{
    // A web address handed over by itself is the link; its own query asks nothing of Nubito.
    if (WebAddress::isValid(address))
        return {address, false};
    const QUrl url(address);
    OpenRequest request;
    if (const auto value = firstItem(url, QStringLiteral("url")); value && !value->isEmpty()) {
        request.link = *value;
    } else {
        // "nubito://https://…": the raw text, since QUrl would rewrite "https://" after a
        // host-like "https".
        QString rest = address;
        rest.remove(QStringLiteral("nubito://"));
        if (rest.startsWith(QLatin1String("http")))
            request.link = rest;
    }
    request.start = request.link && firstItem(url, QStringLiteral("start")) == QStringLiteral("1");
    return request;
}

bool LinkIntake::isWatchedLink(const QString &text)
{
    const QString lower = text.toLower();
    if (!lower.startsWith(QLatin1String("http")))
        return false;
    for (const char *domain : BuildConfig::youtubeDomains) {
        const QString fragment = QString::fromUtf8(domain).toLower();
        if (!fragment.isEmpty() && lower.contains(fragment))
            return true;
    }
    return false;
}

LinkIntake::LinkIntake(Preferences &preferences, ClipboardPort *clipboard, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_clipboard(clipboard)
{
    if (!m_clipboard || m_clipboard->readable()) {
        m_lastClipboard = m_clipboard ? m_clipboard->text().trimmed() : QString();
        m_clipboardAtStartKnown = true;
    }
}

LinkIntake::~LinkIntake()
{
    // A waiting analysis ends now rather than outliving the link field.
    ++m_analysisGeneration;
    if (const auto wait = std::exchange(m_analysisWait, nullptr))
        wait->cancel();
}

QString LinkIntake::trimmedLink() const
{
    return m_link.trimmed();
}

bool LinkIntake::linkIsValid() const
{
    return WebAddress::isValid(trimmedLink());
}

void LinkIntake::setLink(const QString &text)
{
    if (text == m_link)
        return;
    m_link = text;
    Q_EMIT linkChanged(m_link);
    setWholePlaylist(text.contains(QLatin1String("list=")) && !text.contains(QLatin1String("v=")));
    // The times were typed for the link that was there: another link starts without a stretch.
    setTrimming(false);
    setTrimStart(QString());
    setTrimEnd(QString());
    analyze(0.5);
}

void LinkIntake::setTrimming(bool on)
{
    if (on == m_trimming)
        return;
    m_trimming = on;
    Q_EMIT trimmingChanged(on);
}

void LinkIntake::setTrimStart(const QString &text)
{
    if (text == m_trimStart)
        return;
    m_trimStart = text;
    Q_EMIT trimStartChanged(text);
}

void LinkIntake::setTrimEnd(const QString &text)
{
    if (text == m_trimEnd)
        return;
    m_trimEnd = text;
    Q_EMIT trimEndChanged(text);
}

namespace {

// A time as a person types it, read back to the same value: "1:30", "1:30.25".
QString typedTime(double seconds)
{
    const double whole = std::floor(seconds);
    QString fraction = QString::number(seconds - whole, 'f', 3).mid(1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return ClipTime::label(whole) + (fraction == QLatin1String(".") ? QString() : fraction);
}

} // namespace

void LinkIntake::takeAgain(const Item &entry)
{
    setLink(entry.url);
    if (!entry.isStretch())
        return;
    setTrimming(true);
    setTrimStart(entry.trimStart ? typedTime(*entry.trimStart) : QString());
    setTrimEnd(entry.trimEnd ? typedTime(*entry.trimEnd) : QString());
}

bool LinkIntake::offersStretch() const
{
    return linkIsValid() && !m_wholePlaylist && !(m_analysis && m_analysis->isPlaylist);
}

Trim LinkIntake::trim() const
{
    if (!m_trimming || !offersStretch())
        return {};
    return Trim::read(m_trimStart, m_trimEnd, m_analysis ? m_analysis->duration : std::nullopt);
}

void LinkIntake::setWholePlaylist(bool on)
{
    if (on == m_wholePlaylist)
        return;
    m_wholePlaylist = on;
    Q_EMIT wholePlaylistChanged(on);
}

void LinkIntake::setAnalysis(std::optional<Analysis> analysis)
{
    if (analysis == m_analysis)
        return;
    m_analysis = std::move(analysis);
    Q_EMIT analysisChanged();
}

void LinkIntake::setAnalyzing(bool analyzing)
{
    if (analyzing == m_analyzing)
        return;
    m_analyzing = analyzing;
    Q_EMIT analyzingChanged(analyzing);
}

void LinkIntake::setAnalyzeError(std::optional<QString> error)
{
    if (error == m_analyzeError)
        return;
    m_analyzeError = std::move(error);
    Q_EMIT analyzeErrorChanged();
}

void LinkIntake::analyze(double delay)
{
    const quint64 generation = ++m_analysisGeneration; // cancels the pending analysis
    if (const auto wait = std::exchange(m_analysisWait, nullptr))
        wait->cancel();
    setAnalysis(std::nullopt);
    setAnalyzeError(std::nullopt);
    const QString url = trimmedLink();
    if (!linkIsValid() || !Engine::ytdlp()) {
        setAnalyzing(false);
        return;
    }
    setAnalyzing(true);
    QStringList arguments{QStringLiteral("-J"), QStringLiteral("--flat-playlist"),
                          QStringLiteral("--no-warnings")};
    arguments << DownloadRunner::cookieArgs(m_preferences);
    arguments << (m_wholePlaylist ? QStringLiteral("--yes-playlist")
                                  : QStringLiteral("--no-playlist"));
    arguments << url;
    runAnalysis(generation, delay, std::move(arguments));
}

namespace {

// yt-dlp's answer can run to tens of megabytes (a page's title, repeated thrice): it is read on
// a worker, so that the window goes on answering meanwhile.
QFuture<std::optional<Analysis>> parsedElsewhere(QByteArray json)
{
    auto promise = std::make_shared<QPromise<std::optional<Analysis>>>();
    QFuture<std::optional<Analysis>> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, json = std::move(json)] {
        promise->addResult(Analysis::parse(json));
        promise->finish();
    });
    return future;
}

} // namespace

QCoro::Task<> LinkIntake::runAnalysis(quint64 generation, double delay, QStringList arguments)
{
    QPointer<LinkIntake> self(this);
    auto superseded = [&] { return !self || self->m_analysisGeneration != generation; };
    // Even without a delay the run begins from the event loop, so that a change made right
    // after this call still cancels it before any process starts.
    const auto pause = std::chrono::milliseconds(delay > 0 ? std::llround(delay * 1000) : 0);
    auto wait = std::make_shared<Delay>(pause);
    m_analysisWait = wait; // the next analysis cuts this wait short
    auto waiting = wait->wait();
    co_await waiting;
    if (superseded())
        co_return;
    m_analysisWait.reset();
    // Looked up again after the wait: the tools may have been installed meanwhile.
    const auto ytdlp = Engine::ytdlp();
    if (!ytdlp) {
        setAnalyzing(false);
        co_return;
    }
    // Not kept anywhere: a superseded run finishes in the background and is then ignored.
    Job job;
    auto run = job.run(*ytdlp, arguments, true);
    const JobResult result = co_await run;
    if (superseded())
        co_return;
    if (result.outputCut) {
        setAnalyzing(false);
        setAnalyzeError(tr("That link's description is too large to read."));
        co_return;
    }
    std::optional<Analysis> found;
    if (result.status == 0) {
        auto parsing = parsedElsewhere(result.output);
        found = co_await parsing;
        if (superseded())
            co_return;
    }
    setAnalyzing(false);
    if (found) {
        setAnalysis(std::move(found));
        co_return;
    }
    // An error line that cleans down to nothing would leave an empty warning.
    const QString reason =
        result.error.isEmpty() ? QString() : OutsideText::cut(DownloadRunner::clean(result.error));
    setAnalyzeError(reason.isEmpty() ? tr("Couldn't read that link.") : reason);
}

void LinkIntake::checkClipboard()
{
    if (!m_preferences.watchClipboard())
        return;
    if (!m_clipboardAtStartKnown && !m_clipboard->readable())
        return;
    const QString text = (m_clipboard ? m_clipboard->text() : QString()).trimmed();
    const bool atStart = !std::exchange(m_clipboardAtStartKnown, true);
    if (text == m_lastClipboard)
        return;
    m_lastClipboard = text;
    if (atStart)
        return; // the first reading is what was there at start
    if (!m_link.isEmpty())
        return; // a link the user is working on is never replaced
    if (LinkIntake::isWatchedLink(text))
        setLink(text);
}

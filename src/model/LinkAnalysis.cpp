// The link field: its change handling and the look-up of a link with yt-dlp before download.
#include "model/Store.h"

#include "engine/Engine.h"
#include "engine/OutsideText.h"
#include "model/Delay.h"

#include <QPointer>

#include <chrono>
#include <cmath>

QString Store::trimmedLink() const
{
    return m_link.trimmed();
}

bool Store::linkIsValid() const
{
    return trimmedLink().toLower().startsWith(QLatin1String("http"));
}

void Store::setLink(const QString &text)
{
    if (text == m_link)
        return;
    m_link = text;
    Q_EMIT linkChanged(m_link);
    if (!text.isEmpty() && !m_selection.files.isEmpty())
        setFiles({}); // a link and local files are never chosen together
    setWholePlaylist(text.contains(QLatin1String("list=")) && !text.contains(QLatin1String("v=")));
    analyze(0.5);
}

void Store::setWholePlaylist(bool on)
{
    if (on == m_wholePlaylist)
        return;
    m_wholePlaylist = on;
    Q_EMIT wholePlaylistChanged(on);
}

void Store::setAnalysis(std::optional<Analysis> analysis)
{
    if (analysis == m_analysis)
        return;
    m_analysis = std::move(analysis);
    Q_EMIT analysisChanged();
}

void Store::setAnalyzing(bool analyzing)
{
    if (analyzing == m_analyzing)
        return;
    m_analyzing = analyzing;
    Q_EMIT analyzingChanged(analyzing);
}

void Store::setAnalyzeError(std::optional<QString> error)
{
    if (error == m_analyzeError)
        return;
    m_analyzeError = std::move(error);
    Q_EMIT analyzeErrorChanged();
}

void Store::analyze(double delay)
{
    const quint64 generation = ++m_analysisGeneration; // cancels the pending analysis
    if (const auto wait = std::exchange(m_analysisWait, nullptr))
        wait->cancel();
    setAnalysis(std::nullopt);
    setAnalyzeError(std::nullopt);
    const QString url = trimmedLink();
    if (!url.toLower().startsWith(QLatin1String("http")) || !Engine::ytdlp()) {
        setAnalyzing(false);
        return;
    }
    setAnalyzing(true);
    QStringList arguments{QStringLiteral("-J"), QStringLiteral("--flat-playlist"),
                          QStringLiteral("--no-warnings")};
    arguments << cookieArgs();
    arguments << (m_wholePlaylist ? QStringLiteral("--yes-playlist")
                                  : QStringLiteral("--no-playlist"));
    arguments << url;
    runAnalysis(generation, delay, std::move(arguments));
}

QCoro::Task<> Store::runAnalysis(quint64 generation, double delay, QStringList arguments)
{
    QPointer<Store> self(this);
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
    setAnalyzing(false);
    if (result.status == 0) {
        if (auto found = Analysis::parse(result.output)) {
            setAnalysis(std::move(found));
            co_return;
        }
    }
    // An error line that cleans down to nothing would leave an empty warning.
    const QString reason =
        result.error.isEmpty() ? QString() : OutsideText::cut(clean(result.error));
    setAnalyzeError(reason.isEmpty() ? QStringLiteral("Couldn't read that link.") : reason);
}

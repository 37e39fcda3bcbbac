#include "ui/EngineBanner.h"

#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

constexpr int progressSteps = 1000;

// The text as it shows in width: at most two lines, the second cut with an ellipsis when
// the text goes on.
QString twoLines(const QString &text, const QFont &font, int width)
{
    // A label that has no width yet gets the full text; its first resize brings it back here
    // through showError().
    if (width <= 0)
        return text;
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // Only the first line is laid out, to find where it breaks. The remainder goes to
    // elidedText(), which shortens it to one line.
    QTextLine first = layout.createLine();
    if (!first.isValid()) {
        layout.endLayout();
        return text;
    }
    first.setLineWidth(width);
    const qsizetype rest = first.textStart() + first.textLength();
    layout.endLayout();
    // The first line took everything, so there is nothing to cut. If it took 50 of 80 characters,
    // the other 30 would go on to the second line.
    if (rest >= text.size())
        return text;
    const QString firstLine = text.left(rest);
    // Trimmed so that the space at the break doesn't indent the second line or use up its width.
    const QString second = metrics.elidedText(text.mid(rest).trimmed(), Qt::ElideRight, width);
    return firstLine.trimmed() + QLatin1Char('\n') + second;
}

} // namespace

EngineBanner::EngineBanner(EngineManager &engine, QWidget *parent)
    : QWidget(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("engineBanner"));
    //: Accessible name of the banner of the one-time install of the tools (not the Settings)
    setAccessibleName(tr("Setup"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFont(TextStyles::callout()); // every line of the banner, its button included

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(16, 10, 16, 10);
    outer->setSpacing(0);

    // The progress face.
    m_progressFace = new QWidget(this);
    auto *progressRow = new QHBoxLayout(m_progressFace);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(10);
    m_progress = new QProgressBar(m_progressFace);
    m_progress->setObjectName(QStringLiteral("setupProgress"));
    //: Accessible name of the bar showing how far the one-time install of the tools is
    m_progress->setAccessibleName(tr("Setup progress"));
    m_progress->setRange(0, progressSteps);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(90);
    m_progress->setMaximumHeight(8);
    progressRow->addWidget(m_progress, 0, Qt::AlignVCenter);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(1);
    //: The one-time install of the tools Nubito works with (not its Settings)
    auto *title = new QLabel(tr("Setting up Nubito (one time, about 100 MB)"), m_progressFace);
    title->setObjectName(QStringLiteral("setupTitle"));
    QFont medium = title->font();
    medium.setWeight(QFont::Medium);
    title->setFont(medium);
    m_step = new QLabel(m_progressFace);
    m_step->setObjectName(QStringLiteral("setupStep"));
    TextStyles::makeSecondary(*m_step);
    auto *firewall = new QLabel(m_progressFace);
    firewall->setObjectName(QStringLiteral("setupFirewall"));
    TextStyles::makeSecondary(*firewall);
    firewall->setTextFormat(Qt::MarkdownText);
    // Longer languages need a second line rather than lose the link at the end.
    firewall->setWordWrap(true);
    m_step->setWordWrap(true);
    firewall->setText(firewallText());
    // Read out as the sentence it shows, not as the link's markup.
    QTextDocument shown;
    shown.setMarkdown(firewallText());
    firewall->setAccessibleName(shown.toPlainText().simplified());
    firewall->setOpenExternalLinks(true);
    firewall->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lines->addWidget(title);
    lines->addWidget(m_step);
    lines->addWidget(firewall);
    progressRow->addLayout(lines, 1);

    // The failure face.
    m_errorFace = new QWidget(this);
    auto *errorRow = new QHBoxLayout(m_errorFace);
    errorRow->setContentsMargins(0, 0, 0, 0);
    errorRow->setSpacing(10);
    auto *warning = new QLabel(m_errorFace);
    warning->setObjectName(QStringLiteral("setupWarningSymbol"));
    warning->setPixmap(Symbols::icon(QStringLiteral("exclamationmark.triangle.fill"))
                           .pixmap(QSize(18, 18), devicePixelRatioF()));
    m_error = new QLabel(m_errorFace);
    m_error->setObjectName(QStringLiteral("setupError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_error->installEventFilter(this);
    errorRow->addWidget(warning, 0, Qt::AlignVCenter);
    errorRow->addWidget(m_error, 1);

    // One button for both faces: after a failure, and while a download crawls, so that a
    // slow server never leaves the user waiting with no way out.
    m_retry = new QPushButton(tr("Try Again"), this);
    m_retry->setObjectName(QStringLiteral("setupRetry"));
    m_retry->setToolTip(tr("Set up the tools again"));
    connect(m_retry, &QPushButton::clicked, &m_engine, &EngineManager::retry);

    outer->addWidget(m_progressFace);
    outer->addWidget(m_errorFace);
    outer->addSpacing(10);
    outer->addWidget(m_retry, 0, Qt::AlignVCenter);

    connect(&engine, &EngineManager::stepChanged, this, &EngineBanner::refresh);
    connect(&engine, &EngineManager::progressChanged, this, &EngineBanner::refresh);
    connect(&engine, &EngineManager::errorChanged, this, &EngineBanner::refresh);
    connect(&engine, &EngineManager::readyChanged, this, &EngineBanner::refresh);
    connect(&engine, &EngineManager::installingChanged, this, &EngineBanner::refresh);
    refresh();
}

QString EngineBanner::firewallText()
{
    //: Markdown: keep [Why?](%1) as a link; %1 is the help page's address
    return tr("If a firewall such as OpenSnitch asks about yt-dlp, that's expected. [Why?](%1)")
        .arg(Engine::firewallHelp());
}

void EngineBanner::refresh()
{
    setVisible(!m_engine.ready());
    const auto error = m_engine.error();
    // The presence of an error alone picks the face, so exactly one of the two is chosen at a
    // time.
    m_progressFace->setVisible(!error);
    m_errorFace->setVisible(error.has_value());
    m_retry->setVisible(error.has_value() || m_engine.installing());
    // Clamped first, because QProgressBar ignores a value outside its range and would keep showing
    // the old one.
    m_progress->setValue(
        static_cast<int>(std::lround(std::clamp(m_engine.progress(), 0.0, 1.0) * progressSteps)));
    m_step->setText(m_engine.step());
    m_errorText = error.value_or(QString());
    // The tooltip carries the whole error, including what the two lines leave out.
    m_error->setToolTip(m_errorText);
    showError(m_errorText);
}

void EngineBanner::showError(const QString &error)
{
    m_error->setText(twoLines(error, m_error->font(), m_error->width()));
}

bool EngineBanner::eventFilter(QObject *watched, QEvent *event)
{
    // The error is cut to the width the label has been given.
    if (watched == m_error && event->type() == QEvent::Resize)
        showError(m_errorText);
    // The event is passed on, not consumed, so the label still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void EngineBanner::paintEvent(QPaintEvent *)
{
    // The tint is taken from the palette at each paint, so it follows a change of the highlight
    // colour.
    QPainter painter(this);
    QColor accent = palette().color(QPalette::Highlight);
    accent.setAlphaF(0.10f);
    painter.fillRect(rect(), accent);
}

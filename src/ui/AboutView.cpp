/*
 * Builds the About window's content as one centred column: icon, name and version, tagline, two
 * paragraphs, then the site and tool links set off by thin dividers. The file-local helpers make
 * the labels, links and lines with the view as their parent, so Qt destroys them with it. The
 * constructor only adds fonts, secondary colouring and object names and puts the pieces into
 * nested layouts. Everything is set up once there, and nothing is refreshed later.
 */
#include "ui/AboutView.h"

#include "BuildConfig.h"
#include "ui/AppIcon.h"
#include "ui/TextStyles.h"
#include "ui/WebLink.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString ytdlpHome = QStringLiteral("https://github.com/yt-dlp/yt-dlp");
const QString ffmpegHome = QStringLiteral("https://ffmpeg.org");
const QString denoHome = QStringLiteral("https://deno.com");

// Plain text is forced because a label otherwise guesses its format, and a translated sentence
// that happens to look like markup would be parsed instead of shown as written. The object name is
// set only when one is given.
QLabel *text(const QString &content, QWidget *parent, const QString &name = {})
{
    auto *label = new QLabel(content, parent);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// A sentence centred and wrapped onto as many lines as it needs within the width.
QLabel *paragraph(const QString &content, QWidget *parent, const QString &name)
{
    QLabel *label = text(content, parent, name);
    label->setWordWrap(true);
    label->setFixedWidth(AboutView::contentWidth);
    // With the width fixed, the wrapped text decides the height; the Minimum policy makes that
    // height a floor, so the layout can't squeeze lines away.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    return label;
}

// The object name is made from the title, so "FFmpeg" gives "link-FFmpeg". A caller that needs a
// name independent of the title sets its own afterwards.
WebLink *link(const QString &title, const QString &address, QWidget *parent)
{
    auto *result = new WebLink(title, QUrl(address), parent);
    result->setObjectName(QStringLiteral("link-") + title);
    return result;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedWidth(AboutView::contentWidth);
    // A plain frame is drawn in the WindowText colour. Taking the palette's own text colour at 15%
    // opacity gives a faint line on both light and dark themes, where a fixed grey would suit only
    // one.
    QPalette colours = line->palette();
    QColor ink = colours.color(QPalette::WindowText);
    ink.setAlphaF(0.15f);
    colours.setColor(QPalette::WindowText, ink);
    line->setPalette(colours);
    return line;
}

// The layout is made without a parent; it gets its owner when the caller adds it to another
// layout. The margins are zeroed so that a nested group lines up with the rest of the column.
QVBoxLayout *stack(int spacing)
{
    auto *layout = new QVBoxLayout;
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignHCenter);
    return layout;
}

} // namespace

AboutView::AboutView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutView"));
    setWindowTitle(tr("About Nubito"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(14);
    // Ties the widget's size to the layout's size hint, so it can't be resized by hand and grows
    // with longer translations. The paragraphs alone make it at least 380 + 2 × 28 = 436 wide.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("appIcon"));
    icon->setPixmap(AppIcon::icon().pixmap(iconSize, iconSize, QIcon::Normal));
    // An icon may return a pixmap smaller than the size asked for. The fixed size and the scaled
    // contents together still fill a 112 by 112 square.
    icon->setFixedSize(iconSize, iconSize);
    icon->setScaledContents(true);
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    QVBoxLayout *names = stack(2);
    QLabel *name = text(QStringLiteral("Nubito"), this, QStringLiteral("appName"));
    name->setFont(TextStyles::scaled(26, QFont::DemiBold));
    QLabel *versionLine =
        text(tr("Version %1").arg(version()), this, QStringLiteral("versionLine"));
    versionLine->setFont(TextStyles::callout());
    TextStyles::makeSecondary(*versionLine);
    names->addWidget(name, 0, Qt::AlignHCenter);
    names->addWidget(versionLine, 0, Qt::AlignHCenter);
    layout->addLayout(names);

    QLabel *tagline = text(tr("Save and convert video and audio on your computer."), this);
    tagline->setFont(TextStyles::scaled(13, QFont::Medium));
    layout->addWidget(tagline, 0, Qt::AlignHCenter);

    layout->addWidget(
        paragraph(tr("From the web: paste a link from YouTube or another site, choose a quality "
                     "from 360p up to 4K or just the sound, and Nubito extracts it and saves it "
                     "to your local machine, including playlists and subtitles."),
                  this, QStringLiteral("fromTheWeb")));
    layout->addWidget(
        paragraph(tr("From your computer: drop in a video or audio file to extract the sound, "
                     "change its format, trim it, even out its loudness, or make a video "
                     "smaller."),
                  this, QStringLiteral("fromYourComputer")));

    layout->addWidget(divider(this));

    QVBoxLayout *maker = stack(4);
    const QUrl site(QString::fromUtf8(BuildConfig::siteUrl));
    // Only the host is shown, while the link opens the whole address. The configured address
    // therefore needs its scheme: without one QUrl finds no host and the link would have no text.
    WebLink *siteLink = link(site.host(), site.toString(), this);
    // Replaces the name that link() derived from the host, so this link can be found whatever
    // address the build is configured with.
    siteLink->setObjectName(QStringLiteral("siteLink"));
    siteLink->setFont(TextStyles::scaled(13, QFont::Medium));
    //: Nubito costs nothing to use and to pass on (free of charge, as in "free beer")
    QLabel *free = text(tr("Free to use and share."), this);
    TextStyles::makeSecondary(*free);
    maker->addWidget(siteLink, 0, Qt::AlignHCenter);
    maker->addWidget(free, 0, Qt::AlignHCenter);
    layout->addLayout(maker);

    layout->addWidget(divider(this));

    QVBoxLayout *tools = stack(4);
    QLabel *builtOn = text(tr("Built on free, open-source tools:"), this);
    builtOn->setFont(TextStyles::caption());
    TextStyles::makeSecondary(*builtOn);
    tools->addWidget(builtOn, 0, Qt::AlignHCenter);
    auto *toolLinks = new QHBoxLayout;
    toolLinks->setSpacing(6);
    toolLinks->setContentsMargins(0, 0, 0, 0);
    // This stretch and its twin after the last link share the spare width equally, which keeps the
    // row centred.
    toolLinks->addStretch(1);
    const std::pair<QString, QString> projects[] = {{QStringLiteral("yt-dlp"), ytdlpHome},
                                                    {QStringLiteral("FFmpeg"), ffmpegHome},
                                                    {QStringLiteral("Deno"), denoHome}};
    bool first = true;
    for (const auto &[title, address] : projects) {
        // A dot goes in front of each link except the first, so three links get two dots between
        // them and none at the ends.
        if (!first) {
            QLabel *dot = text(QStringLiteral("·"), this);
            dot->setFont(TextStyles::caption());
            TextStyles::makeSecondary(*dot);
            toolLinks->addWidget(dot);
        }
        first = false;
        WebLink *project = link(title, address, this);
        project->setFont(TextStyles::caption());
        toolLinks->addWidget(project);
    }
    toolLinks->addStretch(1);
    tools->addLayout(toolLinks);
    QLabel *note = paragraph(tr("Not affiliated with YouTube or Google. Please only "
                                "download videos you have permission to save."),
                             this, QStringLiteral("affiliationNote"));
    note->setFont(TextStyles::caption());
    TextStyles::makeSecondary(*note);
    tools->addWidget(note, 0, Qt::AlignHCenter);
    layout->addLayout(tools);
}

QString AboutView::version()
{
    return version(QString::fromUtf8(BuildConfig::version));
}

// Takes the version as an argument, so the fallback can be reached whatever the build's own value
// is: "2.3" comes back unchanged, an empty string becomes "1.0".
QString AboutView::version(const QString &shortVersion)
{
    return shortVersion.isEmpty() ? QStringLiteral("1.0") : shortVersion;
}

/*
 * Lets a person pick the part of a video to download and shows what is wrong with the times. The
 * fields' edits go straight to the link intake's setters, and its change signals bring refresh
 * back to redraw the fields and the warning, so this widget keeps no copy of the times.
 */
#include "ui/LinkStretch.h"

#include "model/Store.h"
#include "ui/FileChoice.h"
#include "ui/TrimFields.h"
#include "ui/Widgets.h"

#include <QVBoxLayout>

LinkStretch::LinkStretch(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("linkStretch"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_trim = new TrimFields(
        QStringLiteral("stretch"),
        tr("Download only part of the video. Times are minutes and seconds, such as 1:30."), this);
    m_trim->setMinimumHeight(24);
    LinkIntake &link = m_store.linkIntake();
    connect(m_trim, &TrimFields::trimmingToggled, &link, &LinkIntake::setTrimming);
    connect(m_trim, &TrimFields::startEdited, &link, &LinkIntake::setTrimStart);
    connect(m_trim, &TrimFields::endEdited, &link, &LinkIntake::setTrimEnd);
    column->addWidget(m_trim);

    m_warning = new WarningLabel(0, this);
    m_warning->setObjectName(QStringLiteral("stretchWarning"));
    column->addWidget(m_warning);

    connect(&link, &LinkIntake::trimmingChanged, this, &LinkStretch::refresh);
    connect(&link, &LinkIntake::trimStartChanged, this, &LinkStretch::refresh);
    connect(&link, &LinkIntake::trimEndChanged, this, &LinkStretch::refresh);
    connect(&link, &LinkIntake::linkChanged, this, &LinkStretch::refresh);
    connect(&link, &LinkIntake::wholePlaylistChanged, this, &LinkStretch::refresh);
    connect(&link, &LinkIntake::analysisChanged, this, &LinkStretch::refresh);
    connect(&m_store.fileIntake(), &FileIntake::filesChanged, this, &LinkStretch::refresh);
    // Sets the first visibility and field contents, which no signal has reported yet.
    refresh();
}

void LinkStretch::refresh()
{
    const LinkIntake &link = m_store.linkIntake();
    // Chosen files take precedence: they hide the fields even if the link would offer a stretch.
    setVisible(!FileChoice::filesChosen(m_store) && link.offersStretch());
    const auto problem = link.trim().problem;
    m_warning->setVisible(problem.has_value());
    // Without a problem the text is emptied too, so no old message remains in the hidden label.
    m_warning->setText(problem.value_or(QString()));
    // The duration is passed as absent both before there is an analysis and when the analysis does
    // not know it.
    m_trim->showState(link.trimming(), link.trimStart(), link.trimEnd(),
                      link.analysis() ? link.analysis()->duration : std::nullopt);
}

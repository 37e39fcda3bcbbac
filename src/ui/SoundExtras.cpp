/*
 * Sends what a person sets in the loudness and trim controls straight to the store's preferences
 * or file intake, and fills the controls again from there. The constructor builds the controls,
 * then connects the model's signals to refresh, which alone decides what is shown. An edit thus
 * travels to the model first, and a signal from the model brings the view into line.
 */
#include "ui/SoundExtras.h"

#include "model/Store.h"
#include "platform/Preferences.h"
#include "ui/FileChoice.h"
#include "ui/TrimFields.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

SoundExtras::SoundExtras(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("soundExtras"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *switches = new QWidget(this);
    // Holds the row at 24 pixels or more, whether or not the trim fields are shown beside the
    // checkbox.
    switches->setMinimumHeight(24);
    auto *row = new QHBoxLayout(switches);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    column->addWidget(switches);

    m_evenLoudness = new QCheckBox(tr("Even out loudness"), switches);
    m_evenLoudness->setObjectName(QStringLiteral("evenLoudness"));
    m_evenLoudness->setToolTip(tr("Brings quiet and loud parts closer together, at a "
                                  "comfortable level. The sound is re-encoded."));
    connect(m_evenLoudness, &QCheckBox::toggled, this,
            [this](bool on) { m_store.preferences().setEvenLoudness(on); });
    row->addWidget(m_evenLoudness);

    m_trim = new TrimFields(
        QStringLiteral("trim"),
        tr("Keep only part of the sound. Times are minutes and seconds, such as 1:30."), switches);
    connect(m_trim, &TrimFields::trimmingToggled, this,
            [this](bool on) { m_store.fileIntake().setTrimming(on); });
    connect(m_trim, &TrimFields::startEdited, this,
            [this](const QString &text) { m_store.fileIntake().setTrimStart(text); });
    connect(m_trim, &TrimFields::endEdited, this,
            [this](const QString &text) { m_store.fileIntake().setTrimEnd(text); });
    row->addWidget(m_trim);
    row->addStretch(1);

    m_trimWarning = new WarningLabel(0, this);
    m_trimWarning->setObjectName(QStringLiteral("trimWarning"));
    column->addWidget(m_trimWarning);

    FileIntake &files = m_store.fileIntake();
    connect(&files, &FileIntake::filesChanged, this, &SoundExtras::refresh);
    connect(&files, &FileIntake::fileInfoChanged, this, &SoundExtras::refresh);
    connect(&files, &FileIntake::trimmingChanged, this, &SoundExtras::refresh);
    connect(&files, &FileIntake::trimStartChanged, this, &SoundExtras::refresh);
    connect(&files, &FileIntake::trimEndChanged, this, &SoundExtras::refresh);
    connect(&m_store.preferences(), &Preferences::changed, this, &SoundExtras::refresh);
    // Reads the first state without waiting for a signal. It has to follow the building above,
    // since refresh uses the checkbox, the trim fields and the warning without a null check.
    refresh();
}

void SoundExtras::refresh()
{
    const bool files = FileChoice::filesChosen(m_store);
    // Hides the whole widget, warning included, unless files are chosen and their preset is an
    // audio one.
    setVisible(files && Qualities::isAudio(FileChoice::fileQuality(m_store)));
    const auto trimProblem = m_store.fileIntake().trim().problem;
    m_trimWarning->setVisible(trimProblem.has_value());
    m_trimWarning->setText(trimProblem.value_or(QString()));
    if (!files)
        return;

    {
        // The box shows the model; only a person's toggle writes it back.
        const QSignalBlocker quiet(m_evenLoudness);
        m_evenLoudness->setChecked(m_store.preferences().evenLoudness());
    }
    const FileIntake &intake = m_store.fileIntake();
    // The times apply to a single file: with two chosen, the trim fields go and the loudness
    // checkbox stays.
    m_trim->setVisible(intake.files().size() == 1);
    // Without file info the duration is passed as empty; fileInfoChanged runs refresh again, so
    // one that arrives later still gets here.
    m_trim->showState(intake.trimming(), intake.trimStart(), intake.trimEnd(),
                      intake.fileInfo() ? intake.fileInfo()->duration : std::nullopt);
}

#include "ui/SoundExtras.h"

#include "convert/ClipTime.h"
#include "model/Store.h"
#include "platform/Preferences.h"
#include "ui/FileChoice.h"
#include "ui/TextStyles.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

SoundExtras::SoundExtras(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("soundExtras"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *switches = new QWidget(this);
    switches->setMinimumHeight(24);
    auto *row = new QHBoxLayout(switches);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    column->addWidget(switches);

    m_evenLoudness = new QCheckBox(tr("Even out loudness"), switches);
    m_evenLoudness->setObjectName(QStringLiteral("evenLoudness"));
    m_evenLoudness->setToolTip(tr("Brings quiet and loud parts closer together, at a "
                                  "comfortable level. The sound is re-encoded."));
    connect(m_evenLoudness, &QCheckBox::clicked, this,
            [this](bool on) { m_store.preferences().setEvenLoudness(on); });
    row->addWidget(m_evenLoudness);

    //: Verb: cut the sound to a part of it
    m_trim = new QCheckBox(tr("Trim"), switches);
    m_trim->setObjectName(QStringLiteral("trim"));
    m_trim->setToolTip(
        tr("Keep only part of the sound. Times are minutes and seconds, such as 1:30."));
    connect(m_trim, &QCheckBox::clicked, this,
            [this](bool on) { m_store.fileIntake().setTrimming(on); });
    row->addWidget(m_trim);

    m_trimTimes = new QWidget(switches);
    m_trimTimes->setObjectName(QStringLiteral("trimTimes"));
    auto *times = new QHBoxLayout(m_trimTimes);
    times->setContentsMargins(0, 0, 0, 0);
    times->setSpacing(6);
    //: Trim times: "from 0:30 to 1:45"
    auto *from = new QLabel(tr("from"), m_trimTimes);
    TextStyles::makeSecondary(*from);
    times->addWidget(from);
    m_trimStart = new QLineEdit(m_trimTimes);
    m_trimStart->setObjectName(QStringLiteral("trimStart"));
    m_trimStart->setAccessibleName(tr("Trim start"));
    m_trimStart->setPlaceholderText(QStringLiteral("0:00"));
    m_trimStart->setFixedWidth(64);
    m_trimStart->setAcceptDrops(false); // the window's drop rule holds here too
    connect(m_trimStart, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_store.fileIntake().setTrimStart(text); });
    times->addWidget(m_trimStart);
    //: Trim times: "from 0:30 to 1:45"
    auto *to = new QLabel(tr("to"), m_trimTimes);
    TextStyles::makeSecondary(*to);
    times->addWidget(to);
    m_trimEnd = new QLineEdit(m_trimTimes);
    m_trimEnd->setObjectName(QStringLiteral("trimEnd"));
    m_trimEnd->setAccessibleName(tr("Trim end"));
    m_trimEnd->setFixedWidth(64);
    m_trimEnd->setAcceptDrops(false);
    connect(m_trimEnd, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_store.fileIntake().setTrimEnd(text); });
    times->addWidget(m_trimEnd);
    row->addWidget(m_trimTimes);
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
    refresh();
}

void SoundExtras::refresh()
{
    const bool files = FileChoice::filesChosen(m_store);
    setVisible(files && Qualities::isAudio(FileChoice::fileQuality(m_store)));
    const auto trimProblem = m_store.fileIntake().trim().problem;
    m_trimWarning->setVisible(trimProblem.has_value());
    m_trimWarning->setText(trimProblem.value_or(QString()));
    if (!files)
        return;

    const bool evenLoudness = m_store.preferences().evenLoudness();
    if (m_evenLoudness->isChecked() != evenLoudness)
        m_evenLoudness->setChecked(evenLoudness);
    const bool single = m_store.fileIntake().files().size() == 1;
    m_trim->setVisible(single);
    if (m_trim->isChecked() != m_store.fileIntake().trimming())
        m_trim->setChecked(m_store.fileIntake().trimming());
    m_trimTimes->setVisible(single && m_store.fileIntake().trimming());
    if (m_trimStart->text() != m_store.fileIntake().trimStart())
        m_trimStart->setText(m_store.fileIntake().trimStart());
    if (m_trimEnd->text() != m_store.fileIntake().trimEnd())
        m_trimEnd->setText(m_store.fileIntake().trimEnd());
    const auto &info = m_store.fileIntake().fileInfo();
    //: Hint of the trim's end field while the file's length is unknown: the file's end
    const QString end = tr("end");
    m_trimEnd->setPlaceholderText(info && info->duration ? ClipTime::label(*info->duration) : end);
}

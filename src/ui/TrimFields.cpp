#include "ui/TrimFields.h"

#include "convert/ClipTime.h"
#include "ui/TextStyles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

TrimFields::TrimFields(const QString &name, const QString &toolTip, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    //: Verb: cut the sound to a part of it
    m_trim = new QCheckBox(QCoreApplication::translate("SoundExtras", "Trim"), this);
    m_trim->setObjectName(name);
    m_trim->setToolTip(toolTip);
    // Toggled, not clicked: assistive technology ticks the box without a click.
    connect(m_trim, &QCheckBox::toggled, this, &TrimFields::trimmingToggled);
    row->addWidget(m_trim);

    m_times = new QWidget(this);
    m_times->setObjectName(name + QStringLiteral("Times"));
    auto *times = new QHBoxLayout(m_times);
    times->setContentsMargins(0, 0, 0, 0);
    times->setSpacing(6);
    //: Trim times: "from 0:30 to 1:45"
    auto *from = new QLabel(QCoreApplication::translate("SoundExtras", "from"), m_times);
    TextStyles::makeSecondary(*from);
    times->addWidget(from);
    m_start = new QLineEdit(m_times);
    m_start->setObjectName(name + QStringLiteral("Start"));
    m_start->setAccessibleName(QCoreApplication::translate("SoundExtras", "Trim start"));
    m_start->setPlaceholderText(QStringLiteral("0:00"));
    m_start->setFixedWidth(64);
    m_start->setAcceptDrops(false); // the window's drop rule holds here too
    connect(m_start, &QLineEdit::textEdited, this, &TrimFields::startEdited);
    times->addWidget(m_start);
    //: Trim times: "from 0:30 to 1:45"
    auto *to = new QLabel(QCoreApplication::translate("SoundExtras", "to"), m_times);
    TextStyles::makeSecondary(*to);
    times->addWidget(to);
    m_end = new QLineEdit(m_times);
    m_end->setObjectName(name + QStringLiteral("End"));
    m_end->setAccessibleName(QCoreApplication::translate("SoundExtras", "Trim end"));
    m_end->setFixedWidth(64);
    m_end->setAcceptDrops(false);
    connect(m_end, &QLineEdit::textEdited, this, &TrimFields::endEdited);
    times->addWidget(m_end);
    row->addWidget(m_times);
    row->addStretch(1);
}

void TrimFields::showState(bool trimming, const QString &start, const QString &end,
                           std::optional<double> length)
{
    {
        const QSignalBlocker quiet(m_trim); // shown, not told back
        m_trim->setChecked(trimming);
    }
    m_times->setVisible(trimming);
    if (m_start->text() != start)
        m_start->setText(start);
    if (m_end->text() != end)
        m_end->setText(end);
    //: Hint of the trim's end field while the file's length is unknown: the file's end
    const QString open = QCoreApplication::translate("SoundExtras", "end");
    m_end->setPlaceholderText(length ? ClipTime::label(*length) : open);
}

/*
 * Keeps the Format menu and the convert button in step with the chosen files and the stored
 * preset. Changes in the file intake, the preferences or the tools all lead to refresh(), which
 * works out the state again from the store instead of tracking what changed. A choice in the menu
 * is written to the preferences, and the button reads the preset back through FileChoice, so the
 * menu is never the source of truth.
 */
#include "ui/FileControls.h"

#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "model/Store.h"
#include "platform/Preferences.h"
#include "ui/FileChoice.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QStandardItemModel>

FileControls::FileControls(Store &store, EngineManager &engine, QWidget *parent)
    : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("fileControls"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("fileFormat"));
    m_format->setAccessibleName(tr("Format"));
    m_format->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // refreshMenu() casts the menu's model to this type without checking, so the model has to stay
    // a QStandardItemModel.
    m_format->setModel(new QStandardItemModel(m_format));
    // activated comes only from the user's choice, not from setCurrentIndex() in refresh(), so
    // showing a preset never writes it back to the preferences.
    connect(m_format, &QComboBox::activated, this, [this](int index) {
        if (const auto chosen = Qualities::fromRaw(m_format->itemData(index).toString()))
            m_store.preferences().setAudioQuality(*chosen);
        refresh();
    });
    row->addWidget(m_format);
    row->addStretch(1);

    m_convert = new ProminentButton(this);
    m_convert->setObjectName(QStringLiteral("convert"));
    m_convert->setToolTip(tr("Convert the chosen files with this format (Return)"));
    connect(m_convert, &QPushButton::clicked, this, [this] {
        // The preset is derived at the moment of the click. A stored small1080 with one plain
        // sound file therefore converts as mp3, just as the menu shows.
        m_store.extract(FileChoice::fileQuality(m_store), m_store.preferences().evenLoudness());
    });
    row->addWidget(m_convert);

    FileIntake &files = m_store.fileIntake();
    connect(&files, &FileIntake::filesChanged, this, &FileControls::refresh);
    connect(&files, &FileIntake::fileInfoChanged, this, &FileControls::refresh);
    connect(&files, &FileIntake::fileErrorChanged, this, &FileControls::refresh);
    connect(&files, &FileIntake::trimmingChanged, this, &FileControls::refresh);
    connect(&files, &FileIntake::trimStartChanged, this, &FileControls::refresh);
    connect(&files, &FileIntake::trimEndChanged, this, &FileControls::refresh);
    connect(&m_store.preferences(), &Preferences::changed, this, &FileControls::refresh);
    // Installing the tools can bring ffmpeg.
    connect(&engine, &EngineManager::readyChanged, this, &FileControls::refresh);
    refresh();
}

void FileControls::refresh()
{
    const bool files = FileChoice::filesChosen(m_store);
    setVisible(files);
    const Quality chosen = FileChoice::fileQuality(m_store);
    // Labelled even while hidden, so that it always has a name to be read by.
    const bool plainSound = FileChoice::audioOnly(m_store);
    const bool smaller = chosen == Quality::small1080 || chosen == Quality::small720;
    if (smaller)
        m_convert->setLabel(tr("Make Smaller"),
                            QStringLiteral("arrow.down.forward.and.arrow.up.backward.circle.fill"));
    else
        m_convert->setLabel(plainSound ? tr("Convert") : tr("Extract Audio"),
                            QStringLiteral("waveform.circle.fill"));
    // The menu may go stale while the row is hidden. Choosing files emits filesChanged, which
    // brings it up to date.
    if (!files)
        return;

    // The rows have to be in place before the preset is looked up, as a rebuild drops the old
    // selection. findData() gives -1 for a preset that has no row, and the selection is then left
    // alone.
    refreshMenu(plainSound);
    if (const int index = m_format->findData(Qualities::rawValue(chosen));
        index >= 0 && index != m_format->currentIndex())
        m_format->setCurrentIndex(index);
    //: %1 is the menu's choice that copies the sound unchanged, "Original audio (no re-encode)"
    const QString original = tr("“%1” keeps the sound exactly as it is: fastest, with no loss "
                                "in quality.")
                                 .arg(Qualities::label(Quality::original));
    m_format->setToolTip(smaller ? tr("Saves a smaller MP4 copy. The original video isn't changed.")
                                 : original);

    // Conversion needs ffmpeg, the file's info and no problem with the file. A problem with the
    // trim counts only for presets that isAudio() accepts, so it doesn't hold up the others.
    const bool blocked = !Engine::ffmpeg() || !m_store.fileIntake().fileInfo()
                         || FileChoice::fileProblem(m_store)
                         || (Qualities::isAudio(chosen) && m_store.fileIntake().trim().problem);
    m_convert->setEnabled(!blocked);
}

// The sound presets, and for anything but a plain sound file the smaller videos.
void FileControls::refreshMenu(bool plainSound)
{
    auto *model = static_cast<QStandardItemModel *>(m_format->model());
    // Headings and raw preset values share one flat list in menu order. For a plain sound file it
    // is one heading and the sound presets; otherwise a second heading and the video presets
    // follow.
    QStringList wanted;
    wanted << (plainSound ? tr("Convert the sound") : tr("Keep only the sound"));
    for (const Quality quality : Qualities::fileAudio())
        wanted << Qualities::rawValue(quality);
    if (!plainSound) {
        wanted << tr("Make the video smaller");
        for (const Quality quality : Qualities::fileVideo())
            wanted << Qualities::rawValue(quality);
    }
    // The same list is read back from the model, by raw value for a preset and by text for a
    // heading. If the two match, the menu isn't touched, so the frequent refreshes, such as those
    // while trimming, don't rebuild it.
    QStringList shown;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QStandardItem *item = model->item(i);
        shown << (item->data(Qt::UserRole).isValid() ? item->data(Qt::UserRole).toString()
                                                     : item->text());
    }
    if (shown == wanted)
        return;
    // Clearing and refilling moves the current index, and nobody should hear of those passing
    // values.
    const QSignalBlocker blocker(m_format);
    model->clear();
    for (const QString &entry : std::as_const(wanted)) {
        // Headings are told from presets by having no matching raw value, so a heading's
        // translation must never equal one.
        const auto quality = Qualities::fromRaw(entry);
        auto *item = new QStandardItem;
        if (quality) {
            item->setText(Qualities::label(*quality));
            item->setData(entry, Qt::UserRole);
        } else {
            // A section heading, not a choice.
            item->setText(entry);
            // Without flags the row can be neither selected nor enabled. It also carries no
            // UserRole data, which is how the comparison above knows it for a heading.
            item->setFlags(Qt::NoItemFlags);
            QFont heading = m_format->font();
            heading.setBold(true);
            item->setFont(heading);
        }
        model->appendRow(item);
    }
}

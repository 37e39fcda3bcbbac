/*
 * Turns the link's state into the controls for downloading it. Two values for the format are kept
 * apart: the stored preference, and m_quality, which is what the menu shows and Download uses. A
 * new analysis narrows the menu and derives m_quality from the preference without overwriting it;
 * only a choice in the menu writes both. The other changes in the store or engine lead to refresh,
 * which redraws the controls from the model.
 */
#include "ui/LinkControls.h"

#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "model/Store.h"
#include "platform/Preferences.h"
#include "ui/FileChoice.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>

LinkControls::LinkControls(Store &store, EngineManager &engine, QWidget *parent)
    : QWidget(parent), m_store(store), m_engine(engine)
{
    setObjectName(QStringLiteral("controls"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("format"));
    m_format->setAccessibleName(tr("Format"));
    m_format->setToolTip(tr("Format"));
    m_format->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated comes only from a person's choice, so setCurrentIndex in refresh does not end up
    // here and store a preference.
    connect(m_format, &QComboBox::activated, this, [this](int index) {
        const auto chosen = Qualities::fromRaw(m_format->itemData(index).toString());
        if (!chosen)
            return;
        // Set before the preference is stored: a change of preferences runs refresh, which moves
        // the menu to m_quality and would put the old entry back.
        m_quality = *chosen;
        m_store.preferences().setQuality(*chosen);
        refresh();
    });
    row->addWidget(m_format);

    m_subtitles = new QCheckBox(tr("Subtitles"), this);
    m_subtitles->setObjectName(QStringLiteral("subtitles"));
    // toggled is also emitted by setChecked, which is why refresh blocks the boxes' signals while
    // it sets them.
    connect(m_subtitles, &QCheckBox::toggled, this,
            [this](bool on) { m_store.preferences().setSubtitles(on); });
    row->addWidget(m_subtitles);

    m_wholePlaylist = new QCheckBox(tr("Whole playlist"), this);
    m_wholePlaylist->setObjectName(QStringLiteral("wholePlaylist"));
    connect(m_wholePlaylist, &QCheckBox::toggled, this,
            [this](bool on) { m_store.linkIntake().setWholePlaylist(on); });
    row->addWidget(m_wholePlaylist);
    row->addStretch(1);

    m_download = new ProminentButton(this);
    m_download->setObjectName(QStringLiteral("download"));
    //: Button: download the link
    m_download->setLabel(tr("Download"), QStringLiteral("arrow.down.circle.fill"));
    m_download->setToolTip(tr("Download with the chosen format (Return)"));
    connect(m_download, &QPushButton::clicked, this,
            [this] { m_store.download(m_quality, m_store.preferences().subtitles()); });
    row->addWidget(m_download);

    LinkIntake &link = m_store.linkIntake();
    connect(&link, &LinkIntake::linkChanged, this, &LinkControls::refresh);
    // Times that can't be used leave Download disabled, as they do Convert.
    connect(&link, &LinkIntake::trimmingChanged, this, &LinkControls::refresh);
    connect(&link, &LinkIntake::trimStartChanged, this, &LinkControls::refresh);
    connect(&link, &LinkIntake::trimEndChanged, this, &LinkControls::refresh);
    connect(&link, &LinkIntake::analysisChanged, this, &LinkControls::analysisChanged);
    connect(&link, &LinkIntake::wholePlaylistChanged, this, [this] {
        // Redo the preview for the playlist or the single video at once.
        if (playlistSwitchShown())
            m_store.linkIntake().analyze(0);
        refresh();
    });
    connect(&m_store.fileIntake(), &FileIntake::filesChanged, this, &LinkControls::refresh);
    connect(&m_store.preferences(), &Preferences::changed, this, &LinkControls::refresh);
    connect(&m_engine, &EngineManager::readyChanged, this, &LinkControls::refresh);
    // Called instead of refresh so that m_quality comes from the stored preference and not from
    // its initial value.
    analysisChanged();
}

QList<Quality> LinkControls::options(const std::optional<Analysis> &analysis)
{
    const QList<Quality> &all = Qualities::forLinks();
    // With no analysis, a playlist or no known heights there is nothing to filter by, so the full
    // list is offered.
    if (!analysis || analysis->isPlaylist || analysis->heights.isEmpty())
        return all;
    QList<Quality> offered;
    for (const Quality quality : all) {
        const auto height = Qualities::height(quality);
        // Presets without a height always stay. With heights 1080 and 720, a preset of height 480
        // is dropped.
        if (!height || analysis->heights.contains(*height))
            offered << quality;
    }
    return offered;
}

Quality LinkControls::chosenQuality(const QList<Quality> &offered, Quality preferred)
{
    if (offered.contains(preferred))
        return preferred;
    // A preferred preset without a height sets no ceiling, so the first preset with a height is
    // then taken.
    const auto ceiling = Qualities::height(preferred);
    std::optional<Quality> lowest;
    for (const Quality quality : offered) {
        const auto height = Qualities::height(quality);
        if (!height)
            continue;
        // With 1080 preferred and 1440, 720 and 480 offered, 1440 is passed over and 720 returned.
        if (!ceiling || *height <= *ceiling)
            return quality; // the list runs from the highest picture down
        // Reached only for heights above the ceiling. As the list descends, the last one kept is
        // the nearest: with 360 preferred and 1080 and 720 offered, the result is 720.
        lowest = quality;
    }
    // Nothing offered had a height.
    return lowest.value_or(Quality::best);
}

void LinkControls::startFromPreferred()
{
    m_quality = m_store.preferences().quality();
    analysisChanged();
}

void LinkControls::analysisChanged()
{
    // Starts from the preference and not from the current m_quality, so a fallback for one video
    // does not stick: with 1080 preferred, a video that ends at 720 shows 720, and the next one
    // with 1080 shows 1080 again.
    m_quality =
        chosenQuality(options(m_store.linkIntake().analysis()), m_store.preferences().quality());
    refresh();
}

bool LinkControls::playlistSwitchShown() const
{
    // Only a link that carries both parts, as in "v=abc&list=def", leaves open whether the video
    // or the playlist is meant. This is a plain search in the text, not a parsed query.
    const QString &link = m_store.linkIntake().link();
    return !FileChoice::filesChosen(m_store) && link.contains(QLatin1String("list="))
           && link.contains(QLatin1String("v="));
}

void LinkControls::refresh()
{
    const bool files = FileChoice::filesChosen(m_store);
    // While files are chosen the row is hidden and its controls are left as they were;
    // filesChanged runs this again when the files go.
    setVisible(!files);
    if (files)
        return;
    const QList<Quality> offered = options(m_store.linkIntake().analysis());
    QList<Quality> shown;
    // The dereference relies on each entry's data having been written below with rawValue, so that
    // fromRaw can read it back.
    for (int i = 0; i < m_format->count(); ++i)
        shown << *Qualities::fromRaw(m_format->itemData(i).toString());
    // The menu is rebuilt only when the presets differ, which keeps its selection through the many
    // refreshes that do not concern it.
    if (shown != offered) {
        const QSignalBlocker blocker(m_format);
        m_format->clear();
        for (const Quality quality : offered)
            m_format->addItem(Qualities::label(quality), Qualities::rawValue(quality));
    }
    // findData gives -1 for a preset that is not in the menu; the menu then stays where it is.
    if (const int index = m_format->findData(Qualities::rawValue(m_quality));
        index >= 0 && index != m_format->currentIndex())
        m_format->setCurrentIndex(index);

    // The boxes show the model; only a person's toggle writes it back.
    {
        const QSignalBlocker quietSubtitles(m_subtitles);
        const QSignalBlocker quietPlaylist(m_wholePlaylist);
        m_subtitles->setChecked(m_store.preferences().subtitles());
        m_wholePlaylist->setChecked(m_store.linkIntake().wholePlaylist());
    }
    // For audio the box is only disabled; its tick and the stored preference are kept for the next
    // video preset.
    m_subtitles->setEnabled(!Qualities::isAudio(m_quality));
    m_wholePlaylist->setVisible(playlistSwitchShown());

    // Download needs a valid link, no problem with the trim times and an engine that is either
    // reported ready or usable.
    m_download->setEnabled(m_store.linkIntake().linkIsValid()
                           && !m_store.linkIntake().trim().problem
                           && (m_engine.ready() || Engine::usable()));
}

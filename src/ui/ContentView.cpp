#include "ui/ContentView.h"

#include "convert/ClipTime.h"
#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "model/Store.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"
#include "ui/ElidedLabel.h"
#include "ui/EngineBanner.h"
#include "ui/FilePreviewRow.h"
#include "ui/ItemListView.h"
#include "ui/PreviewRow.h"
#include "ui/SymbolLabel.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"
#include "ui/Thumb.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString rawValue(Quality quality)
{
    return Qualities::rawValue(quality);
}

void selectQuality(QComboBox &menu, Quality quality)
{
    const int index = menu.findData(rawValue(quality));
    if (index >= 0 && index != menu.currentIndex())
        menu.setCurrentIndex(index);
}

// The user's home folder at the start of a path written as "~".
QString abbreviated(const QString &path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

} // namespace

ContentView::ContentView(Store &store, EngineManager &engine, FolderChooser &folderChooser,
                         QWidget *parent)
    : QWidget(parent), m_store(store), m_engine(engine), m_folderChooser(folderChooser)
{
    setObjectName(QStringLiteral("content"));
    setMinimumSize(580, 440);
    setAcceptDrops(true);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The banner shows itself only while the tools are not ready.
    m_banner = new EngineBanner(m_engine, this);
    root->addWidget(m_banner);

    auto *top = new QWidget(this);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(16, 16, 16, 16);
    topLayout->setSpacing(12);
    topLayout->addWidget(makeLinkField());

    m_filePreview = new FilePreviewRow(top);
    m_filePreview->setObjectName(QStringLiteral("filePreview"));
    topLayout->addWidget(m_filePreview);
    m_fileWarning = new WarningLabel(3, top);
    m_fileWarning->setObjectName(QStringLiteral("fileWarning"));
    topLayout->addWidget(m_fileWarning);

    m_preview = new PreviewRow(m_network, top);
    m_preview->setObjectName(QStringLiteral("preview"));
    topLayout->addWidget(m_preview);
    m_analyzeWarning = new WarningLabel(3, top);
    m_analyzeWarning->setObjectName(QStringLiteral("analyzeWarning"));
    topLayout->addWidget(m_analyzeWarning);

    topLayout->addWidget(makeControls());
    topLayout->addWidget(makeFileControls());
    topLayout->addWidget(makeSoundExtras());
    m_trimWarning = new WarningLabel(0, top);
    m_trimWarning->setObjectName(QStringLiteral("trimWarning"));
    topLayout->addWidget(m_trimWarning);
    // A list that can't be saved would be lost at the next start: the user hears of it.
    m_saveWarning = new WarningLabel(3, top);
    m_saveWarning->setObjectName(QStringLiteral("saveWarning"));
    topLayout->addWidget(m_saveWarning);
    root->addWidget(top);
    root->addWidget(divider(this));
    root->addWidget(makeEntries(), 1);
    root->addWidget(divider(this));
    root->addWidget(makeFooter());

    connect(&m_store.linkIntake(), &LinkIntake::linkChanged, this, &ContentView::refresh);
    connect(&m_store.linkIntake(), &LinkIntake::analyzingChanged, this, &ContentView::refresh);
    connect(&m_store.linkIntake(), &LinkIntake::analyzeErrorChanged, this, &ContentView::refresh);
    connect(&m_store.fileIntake(), &FileIntake::filesChanged, this, &ContentView::refresh);
    connect(&m_store.fileIntake(), &FileIntake::fileInfoChanged, this, &ContentView::refresh);
    connect(&m_store.fileIntake(), &FileIntake::fileErrorChanged, this, &ContentView::refresh);
    connect(&m_store.fileIntake(), &FileIntake::trimmingChanged, this, &ContentView::refresh);
    connect(&m_store.fileIntake(), &FileIntake::trimStartChanged, this, &ContentView::refresh);
    connect(&m_store.fileIntake(), &FileIntake::trimEndChanged, this, &ContentView::refresh);
    connect(&m_store.linkIntake(), &LinkIntake::analysisChanged, this,
            &ContentView::analysisChanged);
    connect(&m_store.linkIntake(), &LinkIntake::wholePlaylistChanged, this, [this] {
        // Redo the preview for the playlist or the single video at once.
        if (playlistSwitchShown())
            m_store.linkIntake().analyze(0);
        refresh();
    });
    connect(&m_store.list(), &ItemList::itemInserted, this, [this] { refreshEntries(); });
    connect(&m_store.list(), &ItemList::itemRemoved, this, [this] { refreshEntries(); });
    connect(&m_store.list(), &ItemList::itemsReset, this, [this] { refreshEntries(); });
    connect(&m_store.list(), &ItemList::itemChanged, this,
            [this](int row) { refreshClearFinished(row); });
    connect(&m_store.list(), &ItemList::saveErrorChanged, this, &ContentView::refreshSaveWarning);
    refreshSaveWarning();
    connect(&m_store.preferences(), &Preferences::changed, this, &ContentView::refresh);
    connect(&m_engine, &EngineManager::readyChanged, this, &ContentView::refresh);

    // Ctrl+V anywhere pastes links and copied files alike.
    auto *paste = new QShortcut(QKeySequence::Paste, this);
    paste->setContext(Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, [this] { m_store.fileIntake().paste(); });

    analysisChanged();
    refresh();
    m_linkEdit->setFocus();
}

ContentView::~ContentView() = default;

QWidget *ContentView::makeLinkField()
{
    m_linkField = new FieldFrame(this);
    m_linkField->setObjectName(QStringLiteral("linkField"));
    auto *row = new QHBoxLayout(m_linkField);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);

    m_linkSymbol = new SymbolLabel(QStringLiteral("link"), 18, m_linkField);
    m_linkSymbol->setObjectName(QStringLiteral("linkSymbol"));
    row->addWidget(m_linkSymbol);

    m_fileName = new ElidedLabel(QString(), 1, m_linkField);
    m_fileName->setObjectName(QStringLiteral("fileName"));
    m_fileName->setElideMode(Qt::ElideMiddle);
    m_fileName->setFont(TextStyles::title3());
    row->addWidget(m_fileName, 1);

    m_linkEdit = new QLineEdit(m_linkField);
    m_linkEdit->setObjectName(QStringLiteral("link"));
    m_linkEdit->setAccessibleName(tr("Link"));
    m_linkEdit->setFrame(false);
    m_linkEdit->setPlaceholderText(tr("Paste a link, or drop in a video or audio file"));
    m_linkEdit->setFont(TextStyles::title3());
    m_linkEdit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_linkEdit->installEventFilter(this);
    // A drop on the field follows the window's rule (files first, else the link replaces
    // the text) instead of being typed into the text.
    m_linkEdit->setAcceptDrops(false);
    connect(m_linkEdit, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_store.linkIntake().setLink(text); });
    row->addWidget(m_linkEdit, 1);

    m_spinner = new Spinner(m_linkField);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    row->addWidget(m_spinner);

    m_clear = new QToolButton(m_linkField);
    m_clear->setObjectName(QStringLiteral("clear"));
    //: Empties the link field
    m_clear->setAccessibleName(tr("Clear"));
    //: Empties the link field
    m_clear->setToolTip(tr("Clear"));
    m_clear->setAutoRaise(true);
    m_clear->setIcon(
        Symbols::icon(QStringLiteral("xmark.circle.fill"), SymbolIconEngine::Ink::secondary));
    m_clear->setIconSize(QSize(16, 16));
    m_clear->setCursor(Qt::ArrowCursor);
    m_clear->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    connect(m_clear, &QToolButton::clicked, this, [this] {
        if (filesChosen())
            m_store.fileIntake().setFiles({});
        else
            m_store.linkIntake().setLink(QString());
        m_linkEdit->setFocus();
    });
    row->addWidget(m_clear);

    m_paste = new QPushButton(tr("Paste"), m_linkField);
    m_paste->setObjectName(QStringLiteral("paste"));
    m_paste->setToolTip(
        tr("Paste a link, or a video or audio file you copied in your file manager"));
    connect(m_paste, &QPushButton::clicked, this, [this] { m_store.fileIntake().paste(); });
    row->addWidget(m_paste);

    m_choose = new QPushButton(tr("Choose File…"), m_linkField);
    m_choose->setObjectName(QStringLiteral("chooseFile"));
    m_choose->setToolTip(tr("Choose a video or audio file on this computer to convert"));
    connect(m_choose, &QPushButton::clicked, this, [this] { m_store.fileIntake().chooseFiles(); });
    row->addWidget(m_choose);
    return m_linkField;
}

QWidget *ContentView::makeControls()
{
    m_controls = new QWidget(this);
    m_controls->setObjectName(QStringLiteral("controls"));
    auto *row = new QHBoxLayout(m_controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    m_format = new QComboBox(m_controls);
    m_format->setObjectName(QStringLiteral("format"));
    m_format->setAccessibleName(tr("Format"));
    m_format->setToolTip(tr("Format"));
    m_format->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_format, &QComboBox::activated, this, [this](int index) {
        const auto chosen = Qualities::fromRaw(m_format->itemData(index).toString());
        if (!chosen)
            return;
        m_quality = *chosen;
        m_store.preferences().setQuality(*chosen);
        refresh();
    });
    row->addWidget(m_format);

    m_subtitles = new QCheckBox(tr("Subtitles"), m_controls);
    m_subtitles->setObjectName(QStringLiteral("subtitles"));
    connect(m_subtitles, &QCheckBox::clicked, this,
            [this](bool on) { m_store.preferences().setSubtitles(on); });
    row->addWidget(m_subtitles);

    m_wholePlaylist = new QCheckBox(tr("Whole playlist"), m_controls);
    m_wholePlaylist->setObjectName(QStringLiteral("wholePlaylist"));
    connect(m_wholePlaylist, &QCheckBox::clicked, this,
            [this](bool on) { m_store.linkIntake().setWholePlaylist(on); });
    row->addWidget(m_wholePlaylist);
    row->addStretch(1);

    m_download = new ProminentButton(m_controls);
    m_download->setObjectName(QStringLiteral("download"));
    //: Button: download the link
    m_download->setLabel(tr("Download"), QStringLiteral("arrow.down.circle.fill"));
    m_download->setToolTip(tr("Download with the chosen format (Return)"));
    connect(m_download, &QPushButton::clicked, this,
            [this] { m_store.download(m_quality, m_store.preferences().subtitles()); });
    row->addWidget(m_download);
    return m_controls;
}

QWidget *ContentView::makeFileControls()
{
    m_fileControls = new QWidget(this);
    m_fileControls->setObjectName(QStringLiteral("fileControls"));
    auto *row = new QHBoxLayout(m_fileControls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    m_fileFormat = new QComboBox(m_fileControls);
    m_fileFormat->setObjectName(QStringLiteral("fileFormat"));
    m_fileFormat->setAccessibleName(tr("Format"));
    m_fileFormat->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_fileFormat->setModel(new QStandardItemModel(m_fileFormat));
    connect(m_fileFormat, &QComboBox::activated, this, [this](int index) {
        if (const auto chosen = Qualities::fromRaw(m_fileFormat->itemData(index).toString()))
            m_store.preferences().setAudioQuality(*chosen);
        refresh();
    });
    row->addWidget(m_fileFormat);
    row->addStretch(1);

    m_convert = new ProminentButton(m_fileControls);
    m_convert->setObjectName(QStringLiteral("convert"));
    m_convert->setToolTip(tr("Convert the chosen files with this format (Return)"));
    connect(m_convert, &QPushButton::clicked, this,
            [this] { m_store.extract(fileQuality(), m_store.preferences().evenLoudness()); });
    row->addWidget(m_convert);
    return m_fileControls;
}

QWidget *ContentView::makeSoundExtras()
{
    m_soundExtras = new QWidget(this);
    m_soundExtras->setObjectName(QStringLiteral("soundExtras"));
    m_soundExtras->setMinimumHeight(24);
    auto *row = new QHBoxLayout(m_soundExtras);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    m_evenLoudness = new QCheckBox(tr("Even out loudness"), m_soundExtras);
    m_evenLoudness->setObjectName(QStringLiteral("evenLoudness"));
    m_evenLoudness->setToolTip(tr("Brings quiet and loud parts closer together, at a "
                                  "comfortable level. The sound is re-encoded."));
    connect(m_evenLoudness, &QCheckBox::clicked, this,
            [this](bool on) { m_store.preferences().setEvenLoudness(on); });
    row->addWidget(m_evenLoudness);

    //: Verb: cut the sound to a part of it
    m_trim = new QCheckBox(tr("Trim"), m_soundExtras);
    m_trim->setObjectName(QStringLiteral("trim"));
    m_trim->setToolTip(
        tr("Keep only part of the sound. Times are minutes and seconds, such as 1:30."));
    connect(m_trim, &QCheckBox::clicked, this,
            [this](bool on) { m_store.fileIntake().setTrimming(on); });
    row->addWidget(m_trim);

    m_trimTimes = new QWidget(m_soundExtras);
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
    return m_soundExtras;
}

QWidget *ContentView::makeEntries()
{
    m_entries = new QStackedWidget(this);
    m_entries->setObjectName(QStringLiteral("entries"));

    m_placeholder = new QWidget(m_entries);
    m_placeholder->setObjectName(QStringLiteral("placeholder"));
    auto *column = new QVBoxLayout(m_placeholder);
    column->setContentsMargins(40, 24, 40, 24);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(new SymbolLabel(QStringLiteral("arrow.down.circle"), 44, m_placeholder), 0,
                      Qt::AlignHCenter);
    auto *title = new QLabel(tr("Save or convert video and audio"), m_placeholder);
    title->setObjectName(QStringLiteral("placeholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(TextStyles::scaled(17.5, QFont::DemiBold));
    column->addWidget(title);
    auto *description =
        new QLabel(tr("Paste a link from YouTube or another site, and Nubito extracts the video, "
                      "or just its sound, and saves it to your local machine.\n\nOr drop in a "
                      "video or audio file to extract the sound, change its format, trim it, or "
                      "make a video smaller."),
                   m_placeholder);
    description->setObjectName(QStringLiteral("placeholderDescription"));
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    TextStyles::makeSecondary(*description);
    column->addWidget(description);
    column->addStretch(1);
    m_entries->addWidget(m_placeholder);

    m_list = new ItemListView(m_store, &m_network, m_entries);
    connect(m_list, &ItemListView::extractAudioRequested, this,
            [this](const QUuid &id) { m_store.extractAudio(id); });
    connect(m_list, &ItemListView::convertAgainRequested, this,
            [this](const QUrl &source) { m_store.fileIntake().addFiles({source}); });
    m_entries->addWidget(m_list);
    return m_entries;
}

QWidget *ContentView::makeFooter()
{
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("footer"));
    footer->setFont(TextStyles::callout());
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(6);
    m_folderSymbol = new SymbolLabel(QStringLiteral("folder"), 16, footer);
    row->addWidget(m_folderSymbol);
    m_folderText = new ElidedLabel(QString(), 1, footer);
    m_folderText->setObjectName(QStringLiteral("folderText"));
    m_folderText->setElideMode(Qt::ElideMiddle);
    TextStyles::makeSecondary(*m_folderText);
    // As wide as its text, shortened only when the row runs out of room, so that "Change…"
    // sits right after it and the space opens before "Clear Finished".
    row->addWidget(m_folderText);
    m_change = new LinkButton(tr("Change…"), footer);
    m_change->setObjectName(QStringLiteral("changeFolder"));
    m_change->setToolTip(tr("Choose the folder downloads are saved to"));
    connect(m_change, &QPushButton::clicked, this, &ContentView::chooseFolder);
    row->addWidget(m_change);
    row->addStretch(1);
    m_clearFinished = new LinkButton(tr("Clear Finished"), footer);
    m_clearFinished->setObjectName(QStringLiteral("clearFinished"));
    m_clearFinished->setToolTip(tr("Remove the finished entries from the list"));
    connect(m_clearFinished, &QPushButton::clicked, this,
            [this] { m_store.list().clearFinished(); });
    row->addWidget(m_clearFinished);
    return footer;
}

QList<Quality> ContentView::options(const std::optional<Analysis> &analysis)
{
    const QList<Quality> &all = Qualities::forLinks();
    if (!analysis || analysis->isPlaylist || analysis->heights.isEmpty())
        return all;
    QList<Quality> offered;
    for (const Quality quality : all) {
        const auto height = Qualities::height(quality);
        if (!height || analysis->heights.contains(*height))
            offered << quality;
    }
    return offered;
}

Quality ContentView::chosenQuality(const QList<Quality> &offered, Quality preferred)
{
    if (offered.contains(preferred))
        return preferred;
    const auto ceiling = Qualities::height(preferred);
    std::optional<Quality> lowest;
    for (const Quality quality : offered) {
        const auto height = Qualities::height(quality);
        if (!height)
            continue;
        if (!ceiling || *height <= *ceiling)
            return quality; // the list runs from the highest picture down
        lowest = quality;
    }
    return lowest.value_or(Quality::best);
}

Quality ContentView::fileQualityFor(Quality stored, bool audioOnly)
{
    if (!Qualities::forFiles().contains(stored))
        return Quality::original;
    if (audioOnly && (stored == Quality::small1080 || stored == Quality::small720))
        return Quality::mp3;
    return stored;
}

bool ContentView::audioOnly() const
{
    const auto &info = m_store.fileIntake().fileInfo();
    return m_store.fileIntake().files().size() == 1 && info && !info->hasVideo && info->audioCodec;
}

Quality ContentView::fileQuality() const
{
    return fileQualityFor(m_store.preferences().audioQuality(), audioOnly());
}

std::optional<QString> ContentView::fileProblem() const
{
    if (const auto &error = m_store.fileIntake().fileError(); error && !error->isEmpty())
        return error;
    if (m_store.fileIntake().files().size() == 1 && m_store.fileIntake().fileInfo())
        return m_store.fileIntake().fileInfo()->problem(fileQuality());
    return std::nullopt;
}

bool ContentView::filesChosen() const
{
    return !m_store.fileIntake().files().isEmpty();
}

bool ContentView::playlistSwitchShown() const
{
    const QString &link = m_store.linkIntake().link();
    return !filesChosen() && link.contains(QLatin1String("list="))
           && link.contains(QLatin1String("v="));
}

void ContentView::firstShown()
{
    m_quality = m_store.preferences().quality();
    analysisChanged();
    m_store.linkIntake().checkClipboard();
    m_engine.ensureInstalled();
}

void ContentView::analysisChanged()
{
    m_quality =
        chosenQuality(options(m_store.linkIntake().analysis()), m_store.preferences().quality());
    refresh();
}

void ContentView::refresh()
{
    refreshLinkField();
    refreshPreview();
    refreshControls();
    refreshFileControls();
    refreshEntries();
    refreshFooter();
}

void ContentView::refreshLinkField()
{
    const bool files = filesChosen();
    m_fileName->setVisible(files);
    m_linkEdit->setVisible(!files);
    if (files) {
        m_linkSymbol->setSymbol(audioOnly() ? QStringLiteral("waveform") : QStringLiteral("film"));
        const QList<QUrl> &chosen = m_store.fileIntake().files();
        m_fileName->setText(chosen.size() == 1 ? chosen.first().fileName()
                                               : tr("%n files", nullptr, int(chosen.size())));
        m_spinner->hide();
        m_clear->show();
        return;
    }
    m_linkSymbol->setSymbol(QStringLiteral("link"));
    if (m_linkEdit->text() != m_store.linkIntake().link()) {
        const int cursor = m_linkEdit->cursorPosition();
        m_linkEdit->setText(m_store.linkIntake().link());
        m_linkEdit->setCursorPosition(
            std::min<int>(cursor, int(m_store.linkIntake().link().size())));
    }
    m_spinner->setVisible(m_store.linkIntake().analyzing());
    m_clear->setVisible(!m_store.linkIntake().link().isEmpty());
}

void ContentView::refreshPreview()
{
    const bool files = filesChosen();
    m_filePreview->setVisible(files);
    const auto problem = files ? fileProblem() : std::nullopt;
    m_fileWarning->setVisible(problem.has_value());
    if (files) {
        m_filePreview->setFiles(m_store.fileIntake().files(), m_store.fileIntake().fileInfo());
        m_fileWarning->setText(problem.value_or(QString()));
    } else {
        m_filePreview->setFiles({}, std::nullopt); // a file chosen again is looked at afresh
    }
    const auto &analysis = m_store.linkIntake().analysis();
    m_preview->setVisible(!files && analysis);
    if (!files && analysis)
        m_preview->setAnalysis(*analysis);
    const auto &error = m_store.linkIntake().analyzeError();
    const bool warn = !files && !analysis && error && !error->isEmpty();
    m_analyzeWarning->setVisible(warn);
    if (warn)
        m_analyzeWarning->setText(*error);
}

void ContentView::refreshSaveWarning()
{
    const auto &error = m_store.list().saveError();
    m_saveWarning->setVisible(error.has_value());
    m_saveWarning->setText(error.value_or(QString()));
}

void ContentView::refreshControls()
{
    const bool files = filesChosen();
    m_controls->setVisible(!files);
    if (files)
        return;
    const QList<Quality> offered = options(m_store.linkIntake().analysis());
    QList<Quality> shown;
    for (int i = 0; i < m_format->count(); ++i)
        shown << *Qualities::fromRaw(m_format->itemData(i).toString());
    if (shown != offered) {
        const QSignalBlocker blocker(m_format);
        m_format->clear();
        for (const Quality quality : offered)
            m_format->addItem(Qualities::label(quality), rawValue(quality));
    }
    selectQuality(*m_format, m_quality);

    const bool subtitles = m_store.preferences().subtitles();
    if (m_subtitles->isChecked() != subtitles)
        m_subtitles->setChecked(subtitles);
    m_subtitles->setEnabled(!Qualities::isAudio(m_quality));

    m_wholePlaylist->setVisible(playlistSwitchShown());
    if (m_wholePlaylist->isChecked() != m_store.linkIntake().wholePlaylist())
        m_wholePlaylist->setChecked(m_store.linkIntake().wholePlaylist());

    m_download->setEnabled(m_store.linkIntake().linkIsValid()
                           && (m_engine.ready() || Engine::usable()));
}

void ContentView::refreshFileControls()
{
    const bool files = filesChosen();
    m_fileControls->setVisible(files);
    const Quality chosen = fileQuality();
    const bool sound = files && Qualities::isAudio(chosen);
    m_soundExtras->setVisible(sound);
    const auto trimProblem = m_store.fileIntake().trim().problem;
    m_trimWarning->setVisible(sound && trimProblem);
    m_trimWarning->setText(trimProblem.value_or(QString()));
    // Labelled even while hidden, so that it always has a name to be read by.
    const bool plainSound = audioOnly();
    const bool smaller = chosen == Quality::small1080 || chosen == Quality::small720;
    if (smaller)
        m_convert->setLabel(tr("Make Smaller"),
                            QStringLiteral("arrow.down.forward.and.arrow.up.backward.circle.fill"));
    else
        m_convert->setLabel(plainSound ? tr("Convert") : tr("Extract Audio"),
                            QStringLiteral("waveform.circle.fill"));
    if (!files)
        return;

    // The menu: the sound presets, and for anything but a plain sound file the smaller videos.
    auto *model = static_cast<QStandardItemModel *>(m_fileFormat->model());
    QStringList wanted;
    wanted << (plainSound ? tr("Convert the sound") : tr("Keep only the sound"));
    for (const Quality quality : Qualities::fileAudio())
        wanted << rawValue(quality);
    if (!plainSound) {
        wanted << tr("Make the video smaller");
        for (const Quality quality : Qualities::fileVideo())
            wanted << rawValue(quality);
    }
    QStringList shown;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QStandardItem *item = model->item(i);
        shown << (item->data(Qt::UserRole).isValid() ? item->data(Qt::UserRole).toString()
                                                     : item->text());
    }
    if (shown != wanted) {
        const QSignalBlocker blocker(m_fileFormat);
        model->clear();
        for (const QString &entry : std::as_const(wanted)) {
            const auto quality = Qualities::fromRaw(entry);
            auto *item = new QStandardItem;
            if (quality) {
                item->setText(Qualities::label(*quality));
                item->setData(entry, Qt::UserRole);
            } else {
                // A section heading, not a choice.
                item->setText(entry);
                item->setFlags(Qt::NoItemFlags);
                QFont heading = m_fileFormat->font();
                heading.setBold(true);
                item->setFont(heading);
            }
            model->appendRow(item);
        }
    }
    selectQuality(*m_fileFormat, chosen);
    m_fileFormat->setToolTip(
        smaller ? tr("Saves a smaller MP4 copy. The original video isn't changed.")
                : tr("Original keeps the sound exactly as it is: fastest, with no loss in "
                     "quality."));

    const bool blocked = !Engine::ffmpeg() || !m_store.fileIntake().fileInfo() || fileProblem()
                         || (Qualities::isAudio(chosen) && trimProblem);
    m_convert->setEnabled(!blocked);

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
    m_trimEnd->setPlaceholderText(info && info->duration ? ClipTime::label(*info->duration)
                                                         : QStringLiteral("end"));
}

void ContentView::refreshEntries()
{
    // While the list is read, its place stays empty rather than saying that there is nothing.
    const ItemList &list = m_store.list();
    m_entries->setCurrentWidget(list.items().isEmpty() && list.isRestored() ? m_placeholder
                                                                            : m_list);
    refreshClearFinished();
}

void ContentView::refreshClearFinished(std::optional<int> changedRow)
{
    const QList<Item> &items = m_store.list().items();
    if (changedRow && *changedRow >= 0 && *changedRow < items.size()) {
        // A progress line of one entry: only that entry can have newly finished.
        if (items[*changedRow].state == Item::State::done) {
            m_clearFinished->setVisible(true);
            return;
        }
        if (!m_clearFinished->isVisibleTo(this))
            return;
    }
    m_clearFinished->setVisible(std::any_of(items.cbegin(), items.cend(), [](const Item &item) {
        return item.state == Item::State::done;
    }));
}

void ContentView::refreshFooter()
{
    const Preferences &preferences = m_store.preferences();
    const bool beside = filesChosen() && preferences.saveBeside() && !preferences.askWhere();
    m_folderText->setText(beside ? tr("Saving next to the original")
                                 //: %1 is a folder, such as ~/Downloads
                                 : tr("Saving to %1").arg(abbreviated(preferences.folder())));
    m_change->setVisible(!beside);
}

void ContentView::chooseFolder()
{
    const auto chosen =
        //: The button that takes the folder in the folder chooser
        m_folderChooser.chooseFolder(m_store.preferences().folder(), tr("Choose"));
    if (chosen && !chosen->isEmpty())
        m_store.preferences().setFolder(*chosen);
}

void ContentView::pressDefaultButton()
{
    QPushButton *button = filesChosen() ? static_cast<QPushButton *>(m_convert) : m_download;
    if (button->isVisibleTo(this) && button->isEnabled())
        button->click();
}

void ContentView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pressDefaultButton();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ContentView::eventFilter(QObject *watched, QEvent *event)
{
    // In an empty link field Ctrl+V pastes as the Paste button does, so that copied files
    // are taken too; with text in the field it edits the text as usual.
    if (watched == m_linkEdit && event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)
        && m_linkEdit->text().isEmpty()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool ContentView::drop(const QList<QUrl> &urls)
{
    if (m_store.fileIntake().addFiles(urls))
        return true;
    if (urls.isEmpty() || urls.first().isLocalFile())
        return false;
    // The absolute, percent-encoded form, as a browser hands the page over.
    m_store.linkIntake().setLink(urls.first().toString(QUrl::FullyEncoded));
    return true;
}

void ContentView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ContentView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ContentView::dropEvent(QDropEvent *event)
{
    if (drop(event->mimeData()->urls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

/*
 * Shows the current choice as either a file preview or a link preview, each with its warning
 * below. The constructor stacks the four widgets in one column and connects the changes of both
 * intakes and the preferences to refresh(), which reads the store anew and sets every row. Since
 * nothing is remembered between calls, the signals may arrive in any order. The store is held by
 * reference and has to outlive this widget.
 */
#include "ui/ChoicePreview.h"

#include "model/Store.h"
#include "platform/Preferences.h"
#include "ui/FileChoice.h"
#include "ui/FilePreviewRow.h"
#include "ui/PreviewRow.h"
#include "ui/Widgets.h"

#include <QVBoxLayout>

ChoicePreview::ChoicePreview(Store &store, QNetworkAccessManager &network, QWidget *parent)
    : QWidget(parent), m_store(store)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    m_filePreview = new FilePreviewRow(this);
    m_filePreview->setObjectName(QStringLiteral("filePreview"));
    column->addWidget(m_filePreview);
    m_fileWarning = new WarningLabel(3, this);
    m_fileWarning->setObjectName(QStringLiteral("fileWarning"));
    column->addWidget(m_fileWarning);

    m_preview = new PreviewRow(network, this);
    m_preview->setObjectName(QStringLiteral("preview"));
    column->addWidget(m_preview);
    m_analyzeWarning = new WarningLabel(3, this);
    m_analyzeWarning->setObjectName(QStringLiteral("analyzeWarning"));
    column->addWidget(m_analyzeWarning);

    LinkIntake &link = m_store.linkIntake();
    FileIntake &files = m_store.fileIntake();
    connect(&link, &LinkIntake::analysisChanged, this, &ChoicePreview::refresh);
    connect(&link, &LinkIntake::analyzeErrorChanged, this, &ChoicePreview::refresh);
    connect(&files, &FileIntake::filesChanged, this, &ChoicePreview::refresh);
    connect(&files, &FileIntake::fileInfoChanged, this, &ChoicePreview::refresh);
    connect(&files, &FileIntake::fileErrorChanged, this, &ChoicePreview::refresh);
    // The file's problem depends on the stored preset.
    connect(&m_store.preferences(), &Preferences::changed, this, &ChoicePreview::refresh);
    // No signal has arrived yet, so what the store already holds is drawn here.
    refresh();
}

void ChoicePreview::refresh()
{
    const bool files = FileChoice::filesChosen(m_store);
    m_filePreview->setVisible(files);
    // The problem is asked for only when files are chosen; otherwise the empty optional hides the
    // warning.
    const auto problem = files ? FileChoice::fileProblem(m_store) : std::nullopt;
    m_fileWarning->setVisible(problem.has_value());
    if (files) {
        m_filePreview->setFiles(m_store.fileIntake().files(), m_store.fileIntake().fileInfo());
        m_fileWarning->setText(problem.value_or(QString()));
    } else {
        m_filePreview->setFiles({}, std::nullopt); // a file chosen again is looked at afresh
    }
    const auto &analysis = m_store.linkIntake().analysis();
    // Files take precedence: an analysed link stays hidden for as long as files are chosen.
    m_preview->setVisible(!files && analysis);
    if (!files && analysis)
        m_preview->setAnalysis(*analysis);
    const auto &error = m_store.linkIntake().analyzeError();
    // The link's error shows only when neither files nor an analysis take its place, and an empty
    // message never brings up a bare warning.
    const bool warn = !files && !analysis && error && !error->isEmpty();
    m_analyzeWarning->setVisible(warn);
    if (warn)
        m_analyzeWarning->setText(*error);
}

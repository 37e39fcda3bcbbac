#pragma once

#include <QWidget>

class FilePreviewRow;
class PreviewRow;
class QNetworkAccessManager;
class Store;
class WarningLabel;

// Under the link bar: what the pasted link or the chosen files turned out to be, or why they
// can't be used.
class ChoicePreview : public QWidget {
    Q_OBJECT
public:
    ChoicePreview(Store &store, QNetworkAccessManager &network, QWidget *parent = nullptr);

private:
    void refresh();

    Store &m_store;
    FilePreviewRow *m_filePreview = nullptr;
    WarningLabel *m_fileWarning = nullptr;
    PreviewRow *m_preview = nullptr;
    WarningLabel *m_analyzeWarning = nullptr;
};

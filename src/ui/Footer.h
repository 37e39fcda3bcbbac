#pragma once

#include <QWidget>

#include <optional>

class ElidedLabel;
class FolderChooser;
class LinkButton;
class Store;

// The foot of the main window: where results are saved, with "Change…" to choose the
// folder, and "Clear Finished" while the list holds finished entries.
class Footer : public QWidget {
    Q_OBJECT
public:
    Footer(Store &store, FolderChooser &folderChooser, QWidget *parent = nullptr);

    // Asks for the download folder.
    void chooseFolder();

private:
    void refreshFolder();
    // After one entry's change only that entry is looked at.
    void refreshClearFinished(std::optional<int> changedRow = std::nullopt);

    Store &m_store;
    FolderChooser &m_folderChooser;
    ElidedLabel *m_folderText = nullptr;
    LinkButton *m_change = nullptr;
    LinkButton *m_clearFinished = nullptr;
};

#pragma once

#include "model/Analysis.h"
#include "shared/Quality.h"

#include <QList>
#include <QWidget>

#include <optional>

class EngineManager;
class ProminentButton;
class QCheckBox;
class QComboBox;
class Store;

// The row that turns a link into a download: the Format menu, the Subtitles and Whole
// playlist boxes and the Download button. It keeps the preset the menu shows.
class LinkControls : public QWidget {
    Q_OBJECT
public:
    LinkControls(Store &store, EngineManager &engine, QWidget *parent = nullptr);

    // The presets the link menu offers for an analysis.
    static QList<Quality> options(const std::optional<Analysis> &analysis);
    // The link preset shown after an analysis: the preferred one when offered, else the
    // highest picture on offer that does not exceed it.
    static Quality chosenQuality(const QList<Quality> &offered, Quality preferred);

    // The preset in the Format menu.
    Quality quality() const { return m_quality; }
    // Starts again from the stored preset, as at the window's first show.
    void startFromPreferred();
    ProminentButton *downloadButton() const { return m_download; }

private:
    void analysisChanged();
    void refresh();
    bool playlistSwitchShown() const;

    Store &m_store;
    EngineManager &m_engine;
    Quality m_quality = Quality::p720;

    QComboBox *m_format = nullptr;
    QCheckBox *m_subtitles = nullptr;
    QCheckBox *m_wholePlaylist = nullptr;
    ProminentButton *m_download = nullptr;
};

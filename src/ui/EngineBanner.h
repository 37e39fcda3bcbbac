#pragma once

#include <QWidget>

class EngineManager;
class QLabel;
class QProgressBar;
class QPushButton;

// The strip at the top of the main window while the tools are being set up: how far the
// one-time setup has got, or why it failed, with a retry. It shows itself only while the
// installer is not ready and hides for good once it is.
//
// The main window starts the setup from its first show with EngineManager::ensureInstalled();
// the banner only follows the installer and calls its retry() on "Try Again", which stops a
// running install first.
class EngineBanner : public QWidget {
    Q_OBJECT
public:
    explicit EngineBanner(EngineManager &engine, QWidget *parent = nullptr);

    // The firewall sentence, its last word a link to the help page.
    static QString firewallText();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void showError(const QString &error);

    EngineManager &m_engine;
    QWidget *m_progressFace = nullptr;
    QWidget *m_errorFace = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_step = nullptr;
    QLabel *m_error = nullptr;
    QPushButton *m_retry = nullptr;
    QString m_errorText;
};

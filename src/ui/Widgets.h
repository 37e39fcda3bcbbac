#pragma once

#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

class ElidedLabel;
class QLabel;

// Small pieces the main window is built of.

// The orange triangle and a sentence: how a failure shows. Assistive technology hears it as
// an alert when it appears and whenever its sentence changes while it shows.
class WarningLabel : public QWidget {
    Q_OBJECT
public:
    // maxLines 0: no limit.
    explicit WarningLabel(int maxLines, QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void announce();
    bool m_announcing = false;

    ElidedLabel *m_text;
};

// A spinner for work of unknown length; it turns only while shown.
class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
};

// A rounded field background edged by a thin separator line.
class FieldFrame : public QFrame {
    Q_OBJECT
public:
    explicit FieldFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The accent-filled button that starts the work; Return presses it.
class ProminentButton : public QPushButton {
    Q_OBJECT
public:
    explicit ProminentButton(QWidget *parent = nullptr);
    // The label and its symbol, padded.
    void setLabel(const QString &text, const QString &symbol);
    // The same with a picture of its own. However far the picture's drawing reaches within its
    // square, the label starts the same distance from where the drawing ends.
    void setLabel(const QString &text, const QIcon &icon);
    static constexpr int symbolSize = 18;
    // Beyond the style's own spacing between the picture and the label.
    static constexpr int symbolGap = 3;
    QString symbol() const { return m_symbol; }

private:
    void restyle();
    QString m_symbol;
};

// A button drawn as a link.
class LinkButton : public QPushButton {
    Q_OBJECT
public:
    explicit LinkButton(const QString &text, QWidget *parent = nullptr);
};

// A thin line between the window's parts.
QFrame *divider(QWidget *parent);

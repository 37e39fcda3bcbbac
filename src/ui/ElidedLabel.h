#pragma once

#include <QWidget>

// A text that wraps to at most a given number of lines and ends in "…" where it is cut, or
// stays on one line shortened where the elide mode says (a file name in the middle).
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);
    ElidedLabel(const QString &text, int maxLines, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // 0: no limit.
    int maxLines() const { return m_maxLines; }
    void setMaxLines(int lines);
    void setElideMode(Qt::TextElideMode mode);
    // The lines as drawn at the current width, after wrapping and shortening.
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_maxLines != 1; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QStringList layoutLines(int width) const;

    QString m_text;
    int m_maxLines = 1;
    Qt::TextElideMode m_elide = Qt::ElideRight;
};

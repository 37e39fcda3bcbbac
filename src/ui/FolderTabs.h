// The folder-style tabs over the settings window's pages: a row of tabs on a rounded box that
// holds the page, and the outline each tab is drawn in.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

class QAccessibleInterface;

// The outline of one folder tab: straight sides, rounded top corners, and a bottom edge only
// when closed.
struct TabShape {
    static constexpr qreal corner = 7;
    bool closed = false;

    QPainterPath path(const QRectF &rect) const;
};

// A row of folder-style tabs on a rounded box that holds the content; the selected tab merges
// with the box. The control holds no selection of its own: it reads it through its binding
// and writes a clicked tab's id back through it.
class FolderTabs : public QWidget {
    Q_OBJECT
public:
    struct Tab {
        QString id;
        QString title;
    };
    // A two-way binding to the selected tab's id.
    struct Selection {
        std::function<QString()> get;
        std::function<void(const QString &)> set;
    };

    static constexpr int indent = 14;
    static constexpr qreal boxRadius = 8;

    // The content is built once, here, and shown in the box whatever tab is selected.
    FolderTabs(Selection selection, QList<Tab> tabs, const std::function<QWidget *()> &content,
               QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    QColor border() const { return m_border; }
    QColor boxFill() const { return m_boxFill; }
    QColor backFill() const { return m_backFill; }

    // Draws again from the binding, after the selection changed elsewhere.
    void refresh();
    // Gives the keyboard to the selected tab, marked as having it.
    void focusSelected();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    class Button;
    // The row as page tabs, for assistive technology.
    static QAccessibleInterface *accessibleFor(const QString &className, QObject *object);
    void layoutTabs();
    int stripHeight() const;
    QRect boxRect() const;

    Selection m_selection;
    QList<Tab> m_tabs;
    QList<Button *> m_buttons;
    QWidget *m_content = nullptr;
    const QColor m_border;
    const QColor m_boxFill;
    const QColor m_backFill;
};

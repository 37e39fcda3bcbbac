#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QUuid>

class RowThumbnails;
class ItemList;
struct Item;

// One row of the list, painted whole: thumbnail, title, progress bar, summary line and the
// action buttons of the entry's state. It holds no state of the entry; every action calls
// the store.
class ItemRow : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Action { pause, resume, extractAudio, open, reveal, remove };
    struct Button {
        QString symbol;
        QString tooltip;
        Action action;
        bool operator==(const Button &) const = default;
    };

    // The buttons the entry offers, left to right.
    static QList<Button> buttons(const Item &item);
    // Whether a finished entry offers to extract its sound.
    static bool canExtract(const Item &item);
    // What the entry makes ("1080p · playlist", "Sound · loudness evened").
    static QString kindText(const Item &item);
    // The stretch kept of a trimmed entry: "trimmed 0:30 to 1:00", "trimmed 0:45 to end".
    static QString trimmedText(const Item &item);
    // The summary line: the kind text, then the entry's detail.
    static QString summary(const Item &item);
    // The symbol shown while the entry has no picture.
    static QString placeholderSymbol(const Item &item);

    ItemRow(ItemList &list, RowThumbnails &thumbnails, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Where each of the entry's buttons sits in a row drawn at rect.
    QList<QRect> buttonRects(const QRect &rect, const Item &item) const;
    // The button under pos in a row drawn at rect, or -1.
    int buttonAt(const QRect &rect, const Item &item, const QPoint &pos) const;

    // The button the pointer is over, shaded; true when that changed.
    bool setHovered(const QUuid &id, int button);
    QUuid hoveredId() const { return m_hoveredId; }

    // The button the keyboard has reached in the entry's row, ringed while the list has focus;
    // -1 for the row itself.
    void setFocusedButton(const QUuid &id, int button);
    int focusedButton(const Item &item) const;

    // Carries out a button's or a menu's action on the entry.
    void trigger(Action action, const Item &item);

Q_SIGNALS:
    // Extracting the sound of a finished download.
    void extractAudioRequested(const QUuid &id);

private:
    // A symbol drawn once per size and pixel ratio; icons would otherwise be looked up and
    // scaled on every paint of every row.
    QPixmap symbol(const QString &name, int size, qreal ratio, const QColor &colour) const;
    // The thumbnail's frame with the symbol on it, for an entry without a picture.
    QPixmap placeholder(const QString &name, const QPalette &palette, qreal ratio) const;
    // The entry's title cut to width, laid out.
    const QStaticText &titleText(const Item &item, const QFont &font, int width) const;

    ItemList &m_list;
    RowThumbnails &m_thumbnails;
    // The button a press began on, so that only a release over that same button acts.
    QUuid m_pressedId;
    int m_pressedButton = -1;
    QUuid m_hoveredId;
    int m_hoveredButton = -1;
    QUuid m_focusedId;
    int m_focusedButton = -1;
    mutable QHash<QString, QPixmap> m_symbols;
    struct Title {
        QString title;
        int width = 0;
        QFont font;
        QStaticText text;
    };
    mutable QHash<QUuid, Title> m_titles;
};

#pragma once

#include <QLabel>

// A symbol in the secondary colour that follows the palette: drawn again when the desktop
// switches between a light and a dark theme.
class SymbolLabel : public QLabel {
    Q_OBJECT
    // Read by the tests and by anyone looking at the widget tree.
    Q_PROPERTY(QString symbol READ symbol)
public:
    SymbolLabel(const QString &symbol, int size, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);

protected:
    void changeEvent(QEvent *event) override;

private:
    void redraw();

    QString m_symbol;
    int m_size;
};

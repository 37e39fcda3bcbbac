#pragma once

#include "ui/Widgets.h"

class ElidedLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Spinner;
class Store;
class SymbolLabel;

// The field at the top of the main window: the link being typed or the name of the chosen
// files, the spinner of a running analysis, and the buttons that clear it, paste and choose
// files.
class LinkBar : public FieldFrame {
    Q_OBJECT
public:
    explicit LinkBar(Store &store, QWidget *parent = nullptr);

    // Puts the keyboard in the link field.
    void focusLink();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    Store &m_store;
    SymbolLabel *m_symbol = nullptr;
    ElidedLabel *m_fileName = nullptr;
    QLineEdit *m_edit = nullptr;
    Spinner *m_spinner = nullptr;
    QToolButton *m_clear = nullptr;
    QPushButton *m_paste = nullptr;
    QPushButton *m_choose = nullptr;
};

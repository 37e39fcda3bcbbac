#pragma once

#include <QAbstractButton>

// An on/off switch: a rounded track with a knob that sits right when on.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool m_keyboardFocus = false; // the focus ring is for keyboard users only
};

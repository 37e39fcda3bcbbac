#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLineEdit;

// The Trim switch and, while it is on, the From and To fields: one set for a chosen file's
// sound and one for a link's stretch. It shows what its owner gives and tells what the person
// did; the owner writes that to the model.
class TrimFields : public QWidget {
    Q_OBJECT
public:
    // name: the object names' stem ("trim": "trim", "trimTimes", "trimStart", "trimEnd").
    TrimFields(const QString &name, const QString &toolTip, QWidget *parent = nullptr);

    // The switch, the typed times, and the end field's placeholder: the length of what is
    // trimmed when known.
    void showState(bool trimming, const QString &start, const QString &end,
                   std::optional<double> length);

Q_SIGNALS:
    void trimmingToggled(bool on);
    void startEdited(const QString &text);
    void endEdited(const QString &text);

private:
    QCheckBox *m_trim = nullptr;
    QWidget *m_times = nullptr;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_end = nullptr;
};

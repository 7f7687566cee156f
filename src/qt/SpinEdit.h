// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace qubrixel {

// An edit field with up and down buttons that, unlike QSpinBox, keeps whatever the user
// types: Value() reads the text as it stands (any integer, also outside the range; MinValue
// for text that is no integer). The buttons and the arrow keys step within the range, and
// a typed integer outside the range is brought to its nearer end when the focus moves to
// another control. Switching to another window does not count as leaving the field, so a
// typed value stays in force there. A screen reader sees the edit as a spin button.
class SpinEdit : public QWidget {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    // The range applies from the next step, set or focus change; the text is not touched.
    void SetMinValue(int value) { minValue_ = value; }
    void SetMaxValue(int value) { maxValue_ = value; }

    int Value() const;
    // Shows value limited to the range.
    void SetValue(int value);
    // One step of the buttons and the arrow keys: the value plus delta, limited to the range;
    // a screen reader is told the new value.
    void Step(int delta);

    // What a screen reader calls the field (the edit holds the focus, so it carries the name).
    void SetSpokenName(const QString& name);

    QLineEdit* Editor() const { return edit_; }
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

Q_SIGNALS:
    // The text changed, by typing or by the program.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Limited(int value) const;

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int minValue_ = 0;
    int maxValue_ = 100;
    // The value a screen reader was last told.
    int toldValue_ = 0;
};

} // namespace qubrixel

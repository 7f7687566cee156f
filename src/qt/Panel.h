// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"
#include "qt/QtDesignValues.h"

#include <QAccessible>
#include <QWidget>

namespace qubrixel {

// A bevelled panel: an outer and an inner 3-D frame, a background colour and a one-line
// caption in its own font colour. A disabled panel takes no mouse input but still paints
// its colours (the name panels are disabled yet show coloured text). Defaults: outer bevel
// raised, inner none, light grey, black text, caption centred.
class Panel : public WidgetControl<QWidget, PanelControl> {
    Q_OBJECT
public:
    enum class Alignment { Left, Center, Right };

    explicit Panel(QWidget* parent = nullptr);

    // PanelControl
    void SetCaption(const std::string& caption) override;
    void SetEnabled(bool enabled) override;
    std::string Caption() const override;
    void SetColor(Color color) override;
    Color ColorValue() const override { return color_; }
    void SetFontColor(Color color) override;
    Color FontColor() const override { return fontColor_; }
    void SetBevels(Bevel inner, Bevel outer) override;
    Bevel BevelInner() const override { return inner_; }
    Bevel BevelOuter() const override { return outer_; }

    void SetAlignment(Alignment alignment);
    Alignment CaptionAlignment() const { return alignment_; }

    // What the panel is to assistive technology: its role (text unless told), its name (the
    // widget's accessible name, else its caption), its value (the caption, trimmed) and its
    // own enabled setting (a square beneath the switched-off board still reads as free).
    void SetAccessibleRole(QAccessible::Role role) { role_ = role; }
    QAccessible::Role AccessibleRole() const { return role_; }
    // Sets the accessible name and tells assistive technology, only when it differs.
    void SetSpokenName(const QString& name);
    // A press by assistive technology: as a click, when the panel takes input.
    void Press();
    // Any integer the owner keeps with the panel (a square's cell).
    int Tag = 0;

Q_SIGNALS:
    // Left button pressed and released over the panel.
    void clicked();
    // The mouse moved over the panel, with or without a button held.
    void mouseMoved();
    // The caption, colours, bevels or enabled state changed: what is said of it may too.
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Tells assistive technology when the panel's own enabled setting changed.
    void TellOwnState();

    QString caption_;
    Color color_ = Colors::LightGray;
    Color fontColor_ = Colors::Black;
    Bevel inner_ = Bevel::None;
    Bevel outer_ = Bevel::Raised;
    Alignment alignment_ = Alignment::Center;
    bool pressed_ = false;
    bool toldEnabled_ = true;
    QAccessible::Role role_ = QAccessible::StaticText;
};

} // namespace qubrixel

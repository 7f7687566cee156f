// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace qubrixel {

// A colour as the settings hold it: red in the low byte, then green, then blue.
using Color = std::uint32_t;

namespace Colors {
constexpr Color Black = 0;
constexpr Color Red = 255;
constexpr Color Green = 0x008000;
constexpr Color Blue = 0xFF0000;
constexpr Color Yellow = 0x00FFFF;
constexpr Color White = 0xFFFFFF;
constexpr Color LightGray = 0xC0C0C0;
} // namespace Colors

enum class Bevel { None, Raised, Lowered };

// A caption without the blanks that centre it in its panel, as a screen reader says it.
inline std::string UnpaddedCaption(const std::string& caption) {
    const std::size_t first = caption.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

// What the rules need of the main window's controls. The window implements these over
// real widgets; tests implement them with plain fields. Captions are UTF-8.
class Control {
public:
    virtual ~Control() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Visible() const = 0;
};

class PanelControl : public Control {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
    virtual void SetColor(Color color) = 0;
    virtual Color ColorValue() const = 0;
    virtual void SetFontColor(Color color) = 0;
    virtual Color FontColor() const = 0;
    virtual void SetBevels(Bevel inner, Bevel outer) = 0;
    virtual Bevel BevelInner() const = 0;
    virtual Bevel BevelOuter() const = 0;
};

class ButtonControl : public Control {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
    virtual void SetFocus() = 0;
};

class GroupBoxControl : public Control {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
};

class LabelControl : public Control {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
};

// Setting the position fires the change handler when the position changes, as a
// user's scroll does.
class ScrollBarControl : public Control {
public:
    virtual void SetMax(int max) = 0;
    virtual int Max() const = 0;
    virtual void SetPosition(int position) = 0;
    virtual int Position() const = 0;
};

class TabSetControl : public Control {
public:
    // Setting the index never runs the mode switch by itself.
    virtual void SetTabIndex(int index) = 0;
    virtual int TabIndex() const = 0;
    // Dimmed: unselected tabs take the tab set's font colour; otherwise the window colour.
    virtual void SetUnselectedTabsDimmed(bool dimmed) = 0;
    virtual bool UnselectedTabsDimmed() const = 0;
};

using MenuItemControl = Control;

class WindowControl {
public:
    virtual ~WindowControl() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
    // Key preview: the window sees every key typed while one of its controls has focus.
    virtual void SetKeyPreview(bool on) = 0;
    virtual bool KeyPreview() const = 0;
    // flash = true inverts the window's attention state once; false restores it.
    virtual void Flash(bool flash) = 0;
    virtual void SetHourglassCursor(bool busy) = 0;
    // Closes the window: its close handler runs and the program ends.
    virtual void Close() = 0;
};

} // namespace qubrixel

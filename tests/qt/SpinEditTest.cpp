// SPDX-License-Identifier: MIT
#include "qt/SpinEdit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace qubrixel {
namespace {

// A range that starts elsewhere than 1, as the other dialogs' spin edits have.
class SpinEditRange : public ::testing::Test {
protected:
    SpinEditRange() {
        edit.SetMinValue(5);
        edit.SetMaxValue(60);
    }
    SpinEdit edit;
};

TEST_F(SpinEditRange, ValueReadsTheTextAsItStands) {
    struct Case {
        const char* text;
        int value;
    };
    for (const Case c :
         {Case{"12", 12}, Case{" 12 ", 12}, Case{"+7", 7}, Case{"70", 70}, Case{"-2", -2},
          Case{"abc", 5}, Case{"", 5}, Case{"1.5", 5}, Case{"99999999999", 5}}) {
        edit.Editor()->setText(c.text);
        EXPECT_EQ(edit.Value(), c.value) << "text \"" << c.text << "\"";
    }
}

TEST_F(SpinEditRange, SettingAndSteppingKeepTheRange) {
    QSignalSpy changes(&edit, &SpinEdit::changed);
    edit.SetValue(3);
    EXPECT_EQ(edit.Editor()->text(), "5");
    edit.SetValue(61);
    EXPECT_EQ(edit.Editor()->text(), "60");
    edit.Step(1);
    EXPECT_EQ(edit.Value(), 60);
    edit.Editor()->setText("abc");
    edit.Step(1);
    EXPECT_EQ(edit.Value(), 6);
    // Every change of the text is reported, by the program as by typing.
    EXPECT_EQ(changes.count(), 4);
}

// A reader sees the focused edit as a spin button with the spin edit's value (the steps it is
// told of are heard on the real bus, e2e_screen_reader).
TEST_F(SpinEditRange, AReaderSeesASpinButtonWithTheValue) {
    edit.SetSpokenName("Seconds between GAMES");
    edit.SetValue(5);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(edit.Editor());
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::SpinBox);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Seconds between GAMES");
    QAccessibleValueInterface* value = spoken->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 5);
    EXPECT_EQ(value->minimumValue().toInt(), 5);
    EXPECT_EQ(value->maximumValue().toInt(), 60);
    value->setCurrentValue(70);
    EXPECT_EQ(edit.Editor()->text(), "60");
    edit.Editor()->setText("abc");
    EXPECT_EQ(value->currentValue().toInt(), 5);
    QAccessibleTextInterface* text = spoken->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1), "abc");
    text->setSelection(0, 1, 3);
    EXPECT_EQ(edit.Editor()->selectedText(), "bc");
    // A plain edit elsewhere stays a text field.
    QLineEdit plain;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::EditableText);
}

} // namespace
} // namespace qubrixel

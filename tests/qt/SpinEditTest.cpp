// SPDX-License-Identifier: MIT
#include "qt/SpinEdit.h"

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

} // namespace
} // namespace qubrixel

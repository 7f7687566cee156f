// SPDX-License-Identifier: MIT
// Drives the real QMessageBox: the box is found while it runs modally and answered.
#include "qt/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace qubrixel {
namespace {

// Answers a modal message box from inside its own event loop and keeps what it showed. AnswerBox
// starts a polling timer and calls show(), which blocks while the box is open; the timer then
// fires in the nested loop, copies the box's properties into a SeenBox and presses a button. That
// ends the loop, show() returns, and the test compares the record with what it expects.
struct SeenBox {
    bool found = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Waits for the modal box, records it and presses `press`; show() must open the box.
SeenBox AnswerBox(QMessageBox::StandardButton press, const std::function<void()>& show) {
    // Declared before the timer whose handler refers to it, so it outlives that timer.
    SeenBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks before the box opens do nothing, and after the first box no later tick overwrites
        // the record.
        if (box == nullptr || seen.found) {
            return;
        }
        seen.found = true;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        // button() gives null when the box lacks that button. Rejecting then still lets show()
        // return, and the test fails on its checks instead of waiting.
        if (QAbstractButton* button = box->button(press)) {
            button->click();
        } else {
            box->reject();
        }
    });
    // Should nothing be found, end the box anyway so that a failure cannot hang the run.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            w->close();
        }
    });
    poll.start();
    // Both timers are local, so a box answered in time destroys this one before its ten seconds
    // are up.
    safety.start(10000);
    show();
    return seen;
}

TEST(QtMessageBoxesTest, ErrorBoxHasCaptionIconAndOneOkButton) {
    QtMessageBoxes boxes("qubrixel");
    const SeenBox seen = AnswerBox(QMessageBox::Ok, [&] {
        boxes.Error("Error in writing to file \"/tmp/x/qubrixel.INI\" - parameters not changed");
    });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.caption, "Error");
    EXPECT_EQ(seen.text,
              "Error in writing to file \"/tmp/x/qubrixel.INI\" - parameters not changed");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    // Compares the whole set of buttons, so an extra one beside OK fails too.
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(QtMessageBoxesTest, ConfirmIsTrueOnlyForOk) {
    QtMessageBoxes boxes("qubrixel");
    for (const auto& [press, expected] :
         {std::pair{QMessageBox::Ok, true}, std::pair{QMessageBox::Cancel, false}}) {
        // Starts as the opposite of what is expected: for OK it is false until Confirm returns
        // true, so an answer that is never assigned can't pass.
        bool answer = !expected;
        const SeenBox seen =
            AnswerBox(press, [&] { answer = boxes.Confirm("Install on hard disk"); });
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.caption, "Confirm");
        EXPECT_EQ(seen.text, "Install on hard disk");
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(answer, expected) << "pressed " << press;
    }
}

TEST(QtMessageBoxesTest, PlainBoxTakesTheExecutableNameAndNoIcon) {
    QtMessageBoxes boxes("qubrixel");
    // Markup stays text: the box never interprets what it is given.
    const SeenBox seen = AnswerBox(QMessageBox::Ok, [&] {
        boxes.Message("File \"/tmp/<b>x</b>/qubrixel.INI\" has been recreated");
    });
    ASSERT_TRUE(seen.found);
    // The caption is the name given to the constructor, unlike the fixed captions of the error and
    // confirm boxes.
    EXPECT_EQ(seen.caption, "qubrixel");
    EXPECT_EQ(seen.text, "File \"/tmp/<b>x</b>/qubrixel.INI\" has been recreated");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

} // namespace
} // namespace qubrixel

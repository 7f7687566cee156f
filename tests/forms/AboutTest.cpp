// SPDX-License-Identifier: MIT
// The About box: its controls, its texts kept scrambled, and its icon.
#include "forms/About.h"
#include "qt/Panel.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qubrixel {
namespace {

TEST(AboutBox, TheTextsUnscrambleToTheProgramsOwn) {
    // The order matters: the showing test pairs these texts with their labels by index.
    const std::array<std::string, AboutTextCount> expected = {"Qubrixel Project",
                                                              "Qubrixel",
                                                              "1.0",
                                                              "2026 Qubrixel",
                                                              "The Qubrixel developers",
                                                              "qubrixel@example.org",
                                                              "www.example.org/qubrixel"};
    EXPECT_EQ(AboutTexts(), expected);
}

TEST(AboutBox, ControlsAtTheirPlacesWithQuestionMarksUntilShown) {
    // The box isn't shown until the captions have been checked, because showing it replaces the
    // question marks.
    TfrmAboutBox box;
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(318, 273));
    // Qt returns -1 here for a font sized in points, so this also checks that the size was set in
    // pixels.
    EXPECT_EQ(box.font().pixelSize(), 13);
    EXPECT_EQ(box.pnlMain->geometry(), QRect(8, 8, 305, 225));
    EXPECT_EQ(box.pnlMain->BevelInner(), Bevel::Raised);
    EXPECT_EQ(box.pnlMain->BevelOuter(), Bevel::Lowered);

    // A label's expected position is relative to the panel, not the box: with the panel at (8, 8),
    // lblCompany at (16, 8) lies at (24, 16) in the box.
    struct Place {
        QLabel* label;
        QPoint at;
        const char* caption;
    };
    for (const Place p :
         {Place{box.lblCompany, {16, 8}, "?"}, Place{box.label1, {8, 52}, "Product Name:"},
          Place{box.lblProductName, {108, 52}, "?"}, Place{box.label2, {8, 76}, "Version:"},
          Place{box.lblVersion, {108, 76}, "?"}, Place{box.label3, {8, 104}, "Copyright:"},
          Place{box.Label6, {96, 100}, "\u00A9"}, Place{box.lblCopyRight, {108, 104}, "?"},
          Place{box.label4, {8, 132}, "Programmed by"}, Place{box.lblAuthor, {108, 128}, "?"},
          Place{box.Label5, {8, 156}, "E-mail:"}, Place{box.lblEmail, {76, 156}, "?"},
          Place{box.Label7, {8, 184}, "Web:"}, Place{box.lblWeb, {72, 184}, "?"}}) {
        // Names the label in a failure message, which the shared loop body would otherwise leave
        // open.
        SCOPED_TRACE(p.label->objectName().toStdString());
        EXPECT_EQ(p.label->parentWidget(), box.pnlMain);
        EXPECT_EQ(p.label->pos(), p.at);
        EXPECT_EQ(p.label->text(), QString::fromUtf8(p.caption));
    }
    EXPECT_EQ(box.lblCompany->font().pixelSize(), 27);
    EXPECT_TRUE(box.lblCompany->font().bold());
    EXPECT_TRUE(box.lblCompany->font().underline());
    for (QLabel* caption : {box.label1, box.label2, box.label3, box.label4}) {
        EXPECT_EQ(caption->font().pixelSize(), 11);
        EXPECT_TRUE(caption->font().bold());
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    EXPECT_TRUE(box.label4->wordWrap());
    // Nothing overlaps the icon.
    box.show();
    // Checked after showing, when the labels hold their real texts instead of a single question
    // mark. The icon covers x 232 to 263 and y 84 to 115, so lblCopyRight, starting at (108, 104),
    // would touch it from a width of 125 pixels on. The icon is itself a QLabel and has to be left
    // out.
    for (QLabel* label : box.pnlMain->findChildren<QLabel*>()) {
        if (label != box.ProgramIcon) {
            EXPECT_FALSE(label->geometry().intersects(box.ProgramIcon->geometry()))
                << label->objectName().toStdString();
        }
    }

    EXPECT_EQ(box.ProgramIcon->geometry(), QRect(232, 84, 32, 32));
    // Stops the test here if no picture was loaded, before its size is compared.
    ASSERT_FALSE(box.ProgramIcon->pixmap().isNull());
    EXPECT_EQ(box.ProgramIcon->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(box.bitbtnOK->geometry(), QRect(119, 242, 77, 27));
    EXPECT_EQ(box.bitbtnOK->font().pixelSize(), 11);
    EXPECT_TRUE(box.bitbtnOK->font().bold());
    // The button belongs to the box, so its position counts from the box's corner: its top at 242
    // is nine pixels below the panel's end at 233.
    EXPECT_EQ(box.bitbtnOK->parentWidget(), &box);
}

TEST(AboutBox, EveryShowingFillsTheSevenTextsAndFocusesOk) {
    TfrmAboutBox box;
    box.show();
    const auto texts = AboutTexts();
    // Listed in the order of AboutTexts, since the loop compares entry i of one with entry i of
    // the other.
    const std::array<QLabel*, AboutTextCount> labels = {
        box.lblCompany, box.lblProductName, box.lblVersion, box.lblCopyRight,
        box.lblAuthor,  box.lblEmail,       box.lblWeb};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->text().toStdString(), texts[i]);
        // Wide enough for the whole text.
        EXPECT_GE(labels[i]->width(), labels[i]->sizeHint().width());
    }
    // hasFocus is true only in an active window, which a test run may not get; focusWidget then
    // still tells which child would receive the focus.
    EXPECT_TRUE(box.bitbtnOK->hasFocus() || box.focusWidget() == box.bitbtnOK);
    // A screen reader opening the box hears the program, its version and its copyright.
    EXPECT_EQ(box.accessibleName().toStdString(),
              "About Qubrixel, Version 1.0, Copyright \u00A9 2026 Qubrixel");
    // The box was opened with show, which returns at once where exec would wait, so the test can
    // click the button itself and read the result afterwards.
    box.bitbtnOK->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace
} // namespace qubrixel

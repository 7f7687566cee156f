// SPDX-License-Identifier: MIT
#include "qt/Panel.h"

#include "qt/QtDesignValues.h"

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qubrixel {
namespace {

// Checks what a Panel shows, signals and tells assistive technology, with no mocks in between.
// Drawing tests set the panel up through its setters, grab it into an image and compare single
// pixels or count them, so they need no shown window. Input tests send mouse events and watch the
// signals with spies, whose counts add up over a whole test. Accessibility tests ask Qt for the
// panel's interface once and keep using it while the panel changes, so they also prove that its
// answers are read live.
QImage Render(Panel& panel) {
    return panel.grab().toImage();
}

QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

// A colour number holds red in bits 0 to 7, green in 8 to 15 and blue in 16 to 23, the reverse of
// QRgb. So 0x123456 is red 0x56, green 0x34 and blue 0x12, and 65535, which is 0x00FFFF, is red
// plus green. The last check takes the same number back the other way.
TEST(PanelTest, ColoursAreRedInTheLowByte) {
    EXPECT_EQ(ToQColor(255), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(16711680), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(65535), QColor(255, 255, 0));
    EXPECT_EQ(ToQColor(0x8000), QColor(0, 128, 0));
    EXPECT_EQ(ToQColor(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(FromQColor(QColor(0x56, 0x34, 0x12)), 0x123456u);
}

// The outer bevel is the panel's edge, the inner one lies just inside it.
TEST(PanelTest, BevelsDrawLightAndShadowEdges) {
    const QRgb white = Rgb(255, 255, 255);
    const QRgb shadow = Rgb(128, 128, 128);
    const QRgb fill = Rgb(0, 0, 255);
    struct Case {
        Bevel inner, outer;
        QRgb outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    };
    // Raised is white at the top left and grey at the bottom right, Lowered swaps the two, and
    // None leaves the fill. Two equal bevels and two opposite ones are both listed, so an inner
    // bevel that merely copied the outer one would fail.
    const Case cases[] = {
        {Bevel::None, Bevel::Raised, white, shadow, fill, fill},
        {Bevel::Lowered, Bevel::Raised, white, shadow, shadow, white},
        {Bevel::Lowered, Bevel::Lowered, shadow, white, shadow, white},
        {Bevel::Raised, Bevel::Raised, white, shadow, white, shadow},
        {Bevel::None, Bevel::None, fill, fill, fill, fill},
    };
    for (const Case& c : cases) {
        Panel panel;
        // Pixels count from 0, so the far corner is (19, 11), and (10, 6) lies well inside both
        // bevels.
        panel.resize(20, 12);
        panel.SetColor(16711680); // blue
        panel.SetBevels(c.inner, c.outer);
        EXPECT_EQ(panel.BevelInner(), c.inner);
        EXPECT_EQ(panel.BevelOuter(), c.outer);
        const QImage image = Render(panel);
        SCOPED_TRACE(::testing::Message() << "inner " << int(c.inner) << " outer " << int(c.outer));
        EXPECT_EQ(image.pixel(0, 0), c.outerTopLeft);
        EXPECT_EQ(image.pixel(19, 11), c.outerBottomRight);
        // With no outer bevel the inner one takes the edge.
        const int i = c.outer == Bevel::None ? 0 : 1;
        // Each bevel is one pixel wide here: with an outer one the inner corners are (1, 1) and
        // (18, 10).
        EXPECT_EQ(image.pixel(i, i), c.outer == Bevel::None ? c.outerTopLeft : c.innerTopLeft);
        EXPECT_EQ(image.pixel(19 - i, 11 - i),
                  c.outer == Bevel::None ? c.outerBottomRight : c.innerBottomRight);
        EXPECT_EQ(image.pixel(10, 6), fill);
    }
}

int CountPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // qRgb gives full alpha and the match is exact, so blended edge pixels of a glyph are
            // not counted.
            n += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

// Text is antialiased: any pixel off the background belongs to it.
int LeftmostColumnOff(const QImage& image, QRgb background) {
    // Columns are the outer loop, so the first hit has the smallest x.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) {
                return x;
            }
        }
    }
    // An image of background alone gives -1, which the caption test rejects, so a caption that was
    // never drawn cannot pass as left justified.
    return -1;
}

// Qt usually paints a disabled widget's text in a greyed palette colour, and this panel must not.
// Only the solid parts of the big bold letters are pure red, hence a low threshold rather than an
// exact count.
TEST(PanelTest, DisabledPanelStillShowsItsFontColour) {
    Panel panel;
    panel.resize(120, 40);
    panel.setFont(DesignFont(27, true));
    panel.SetColor(0);
    panel.SetFontColor(255);
    panel.SetCaption("HUMAN");
    panel.SetEnabled(false);
    EXPECT_FALSE(panel.Enabled());
    EXPECT_GT(CountPixels(Render(panel), Rgb(255, 0, 0)), 20);
}

TEST(PanelTest, CaptionIsCentredUnlessLeftJustified) {
    Panel panel;
    panel.resize(200, 23);
    // A bevel would itself be off the background and be found at column 0 instead of the text.
    panel.SetBevels(Bevel::None, Bevel::None);
    panel.SetColor(0xFFFFFF);
    panel.SetFontColor(0);
    panel.SetCaption("Xx");
    const int centred = LeftmostColumnOff(Render(panel), Rgb(255, 255, 255));
    panel.SetAlignment(Panel::Alignment::Left);
    const int left = LeftmostColumnOff(Render(panel), Rgb(255, 255, 255));
    // The middle is column 100, so a centred caption starts beyond 70 as long as it is less than
    // 60 wide.
    EXPECT_GT(centred, 70);
    EXPECT_GE(left, 0);
    EXPECT_LT(left, 4);
}

TEST(PanelTest, ClickNeedsPressAndReleaseOverAnEnabledPanel) {
    QWidget parent;
    parent.resize(100, 100);
    // The parent owns the panel and deletes it.
    auto* panel = new Panel(&parent);
    panel->setGeometry(10, 10, 30, 30);
    parent.show();
    QSignalSpy clicks(panel, &Panel::clicked);
    QSignalSpy moves(panel, &Panel::mouseMoved);

    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(panel, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1) << "only the left button clicks";
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    // The point is relative to the panel, which is only 30 by 30.
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(clicks.count(), 1) << "released outside: no click";

    QTest::mouseMove(panel, QPoint(7, 7));
    EXPECT_GE(moves.count(), 1);

    panel->SetEnabled(false);
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1) << "a disabled panel takes no mouse input";
}

// Visible and Enabled give the panel's own flags, unlike Qt's isVisible and isEnabled, which also
// depend on the ancestors. The parent is never shown here, yet the child counts as visible.
TEST(PanelTest, EnabledAndVisibleAreThePanelsOwnSettings) {
    QWidget parent;
    auto* panel = new Panel(&parent);
    EXPECT_TRUE(panel->Visible()) << "a child not hidden shows with its parent";
    parent.setEnabled(false);
    EXPECT_TRUE(panel->Enabled()) << "a disabled parent leaves the child's own setting alone";
    EXPECT_FALSE(panel->isEnabled());
    panel->SetVisible(false);
    EXPECT_FALSE(panel->Visible());
    panel->SetCaption("07");
    EXPECT_EQ(panel->Caption(), "07");
}

// Offscreen there is no assistive technology listening, so Qt drops the change events;
// what is read is checked here, and that the form hears of every change.
TEST(PanelTest, AssistiveTechnologyReadsTheCaptionOrTheGivenName) {
    Panel panel;
    QSignalSpy changes(&panel, &Panel::changed);
    panel.SetCaption(" PLAYER #1's move");
    // Qt keeps this interface in its cache and owns it, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "PLAYER #1's move");
    EXPECT_EQ(accessible->text(QAccessible::Value), "PLAYER #1's move");

    panel.SetSpokenName(QStringLiteral("Information, PLAYER #1's move"));
    // A given name replaces the caption as the name only; the value goes on following the caption,
    // without its leading space.
    EXPECT_EQ(accessible->text(QAccessible::Name), "Information, PLAYER #1's move");
    panel.SetCaption(" Game drawn");
    EXPECT_EQ(accessible->text(QAccessible::Value), "Game drawn");
    EXPECT_EQ(accessible->text(QAccessible::Name), "Information, PLAYER #1's move");

    panel.SetEnabled(false);
    EXPECT_TRUE(accessible->state().disabled);
    panel.SetColor(Colors::Red);
    panel.SetBevels(Bevel::Lowered, Bevel::Lowered);
    panel.SetBevels(Bevel::Lowered, Bevel::Lowered); // no change
    // Setting the spoken name and repeating the same bevels add nothing to the count.
    EXPECT_EQ(changes.count(), 5) << "two captions, enabled, colour, bevels";
}

TEST(PanelTest, ASquareIsAButtonThatAssistiveTechnologyCanPressWhileItTakesInput) {
    Panel square;
    square.SetAccessibleRole(QAccessible::Button);
    QSignalSpy clicks(&square, &Panel::clicked);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&square);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action must end in the same signal as a mouse click.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);

    square.SetEnabled(false); // taken
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // A client may still hold the action name from before, so calling it must do nothing even
    // though it is no longer listed.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
} // namespace qubrixel

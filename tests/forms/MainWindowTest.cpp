// SPDX-License-Identifier: MIT
#include "forms/MainLayout.h"
#include "forms/MainWindowRig.h"
#include "qt/Panel.h"
#include "qt/QtControls.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qubrixel::testing {
namespace {

// Builds the main window through the rig and compares it with tables of its design: places, looks,
// menu tree and the pointers handed to the rules. Controls are looked up by object name, so
// renaming one in the window breaks the lookup here. The resize tests drive the client area
// through several sizes in a row; each step is scaled from the rounded result of the step before,
// so their order matters. Each test gets a fresh rig, and the tests that read geometry show the
// window first so that its layout has settled.
QRect Geometry(const QWidget* w) {
    return w->geometry();
}

class MainWindowTest : public ::testing::Test {
protected:
    // The rig is a member, so the window is already built when this runs. A fatal failure here
    // makes the test body be skipped.
    void SetUp() override { ASSERT_TRUE(rig.dir.isValid()); }

    // Searches the whole widget tree by name and type. A missing control is recorded as a
    // non-fatal failure, since the fatal macros need a void function, and null is returned;
    // callers must check before they dereference.
    template <class T> T* Child(const char* name) {
        T* w = rig.form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Resizes the window so that its client area gets the given size.
    void ResizeClient(int width, int height) {
        // The menu bar takes its height out of the window, not out of the client area, so it is
        // added on top of the wanted height.
        rig.form->resize(width, height + rig.form->menuBar()->height());
        // Lets pending resize and layout events run before sizes are read.
        QCoreApplication::processEvents();
        // A fatal failure here leaves just this helper; the calling test goes on.
        ASSERT_EQ(rig.form->ClientArea()->size(), QSize(width, height));
    }
    void Type(const char* keys) {
        for (const char* k = keys; *k != '\0'; ++k) {
            QTest::keyClick(rig.form->windowHandle(), *k);
        }
    }

    MainWindowRig rig;
};

TEST_F(MainWindowTest, EveryControlAtItsDesignPlace) {
    rig.Show();
    // The table below holds at this size alone, so another size stops the test before it reports a
    // mismatch for each control.
    ASSERT_EQ(rig.form->ClientArea()->size(), QSize(392, 304));
    struct Row {
        const char* name;
        const char* parent;
        QRect bounds;
    };
    // Bounds are relative to the parent: btnQuit at top 36 in panelStart, which starts at 117, is
    // at 153 in the client area. The four children of ClientArea stack without a gap: 0 to 117,
    // 117 to 197, 197 to 285 and 285 to 304.
    const Row rows[] = {
        {"panelSquares", "ClientArea", {0, 197, 392, 88}},
        {"panelMain", "ClientArea", {0, 0, 392, 117}},
        {"lblMove", "panelMain", {8, 4, 43, 16}},
        {"lblPlayer", "panelMain", {104, 4, 81, 16}},
        {"lblTimeLeft", "panelMain", {236, 4, 89, 16}},
        {"lblWins", "panelMain", {336, 4, 45, 16}},
        {"panelMovePlayer1", "panelMain", {8, 20, 41, 41}},
        {"panelMovePlayer2", "panelMain", {8, 68, 41, 41}},
        {"panelName1", "panelMain", {56, 20, 173, 41}},
        {"panelName2", "panelMain", {56, 68, 173, 41}},
        {"panelTimeLeft1", "panelMain", {236, 20, 93, 41}},
        {"panelTimeLeft2", "panelMain", {236, 68, 93, 41}},
        {"panelWinsPlayer1", "panelMain", {336, 20, 49, 41}},
        {"panelWinsPlayer2", "panelMain", {336, 68, 49, 41}},
        {"panelStart", "ClientArea", {0, 117, 392, 80}},
        {"panelInformation", "panelStart", {4, 6, 381, 23}},
        {"btnStartStop", "panelStart", {4, 36, 97, 37}},
        {"btnQuit", "panelStart", {104, 36, 37, 37}},
        {"grpboxSkillLevel", "panelStart", {148, 32, 121, 41}},
        {"ScrollBarSkillLevel", "grpboxSkillLevel", {12, 20, 101, 13}},
        {"lblNumberMoves", "panelStart", {272, 33, 56, 16}},
        {"lblDraws", "panelStart", {332, 33, 57, 16}},
        {"panelNumberOfMoves", "panelStart", {284, 48, 37, 25}},
        {"panelDraws", "panelStart", {344, 48, 33, 25}},
        {"tabsetGameMode", "ClientArea", {0, 285, 392, 19}},
    };
    for (const Row& row : rows) {
        const QWidget* w = Child<QWidget>(row.name);
        ASSERT_NE(w, nullptr);
        // Equal numbers under another parent would be another place on the screen, so the parent
        // is compared as well.
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), row.parent) << row.name;
        EXPECT_EQ(Geometry(w), row.bounds) << row.name;
    }
}

TEST_F(MainWindowTest, DesignLooksOfPanelsLabelsAndControls) {
    rig.Show();
    const Bevel L = Bevel::Lowered;
    const Bevel R = Bevel::Raised;
    const Bevel N = Bevel::None;
    struct Row {
        const char* name;
        Bevel inner, outer;
        Color color, font;
        int pixels;
        bool bold, enabled;
    };
    // Columns are inner and outer bevel, background, font color, font height in pixels, bold,
    // enabled.
    const Row rows[] = {
        {"panelSquares", N, N, Colors::LightGray, Colors::Black, 13, false, false},
        {"panelMain", L, R, Colors::LightGray, Colors::Black, 13, false, true},
        {"panelMovePlayer1", L, L, Colors::Black, Colors::Red, 27, false, true},
        {"panelMovePlayer2", L, L, Colors::Black, Colors::Blue, 27, false, true},
        {"panelName1", L, L, Colors::Black, Colors::Red, 27, true, false},
        {"panelName2", L, L, Colors::Black, Colors::Blue, 27, true, false},
        {"panelTimeLeft1", L, L, Colors::Black, Colors::Red, 27, true, false},
        {"panelTimeLeft2", L, L, Colors::Black, Colors::Blue, 27, true, false},
        {"panelWinsPlayer1", L, L, Colors::Black, Colors::Red, 27, true, false},
        {"panelWinsPlayer2", L, L, Colors::Black, Colors::Blue, 27, true, false},
        {"panelStart", L, R, Colors::LightGray, Colors::Black, 13, false, true},
        {"panelInformation", L, L, Colors::Yellow, Colors::Black, 13, true, false},
        {"panelNumberOfMoves", L, R, Colors::White, Colors::Black, 13, false, false},
        {"panelDraws", L, R, Colors::White, Colors::Black, 13, false, false},
    };
    for (const Row& row : rows) {
        const Panel* p = Child<Panel>(row.name);
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(p->BevelInner(), row.inner);
        EXPECT_EQ(p->BevelOuter(), row.outer);
        EXPECT_EQ(p->ColorValue(), row.color);
        EXPECT_EQ(p->FontColor(), row.font);
        // Qt gives -1 here for a font sized in points, so this also holds the fonts to pixel
        // sizes.
        EXPECT_EQ(p->font().pixelSize(), row.pixels);
        EXPECT_EQ(p->font().bold(), row.bold);
        // The std::string makes this compare the text; two plain char pointers would be compared
        // by address.
        if (std::string(row.name) != "panelSquares") { // the rules switch board input
            EXPECT_EQ(p->Enabled(), row.enabled);
        }
        EXPECT_EQ(p->CaptionAlignment(), std::string(row.name) == "panelInformation"
                                             ? Panel::Alignment::Left
                                             : Panel::Alignment::Center);
    }

    // The pairs deduce to two char pointers each, so literals of different lengths can share one
    // list.
    for (const auto& [name, caption] :
         {std::pair{"lblMove", "MOVE"}, std::pair{"lblPlayer", "PLAYER"},
          std::pair{"lblTimeLeft", "TIME LEFT"}, std::pair{"lblWins", "WINS"},
          std::pair{"lblNumberMoves", "#MOVES"}, std::pair{"lblDraws", "DRAWS"}}) {
        const QLabel* label = Child<QLabel>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), caption);
        // Tested as a flag because the alignment value may carry a vertical part too.
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter) << name;
        EXPECT_EQ(label->font().pixelSize(), 13) << name;
    }

    EXPECT_EQ(rig.form->Widget<QtButton>("btnStartStop")->Caption(), "&New Game");
    EXPECT_EQ(rig.form->Widget<QtButton>("btnQuit")->Caption(), "&Quit");
    // The level in the caption and the scroll bar's position below must both start at the minimum,
    // 1.
    EXPECT_EQ(rig.form->Widget<QtGroupBox>("grpboxSkillLevel")->Caption(), "SKILL LEVEL=1");
    EXPECT_EQ(rig.form->Widget<QtScrollBar>("ScrollBarSkillLevel")->minimum(), 1);
    EXPECT_EQ(rig.form->Widget<QtScrollBar>("ScrollBarSkillLevel")->Position(), 1);

    QtTabSet* tabs = rig.form->Widget<QtTabSet>("tabsetGameMode");
    ASSERT_EQ(tabs->count(), 3);
    // The blanks around the names are part of the tab texts.
    EXPECT_EQ(tabs->tabText(0), " Human vs Human ");
    EXPECT_EQ(tabs->tabText(1), " Human vs Computer ");
    EXPECT_EQ(tabs->tabText(2), " Computer vs Computer ");
    // Counted from 0, so Human vs Computer is selected at the start.
    EXPECT_EQ(tabs->TabIndex(), 1);
    EXPECT_EQ(tabs->font().pixelSize(), 11);
    // The strip behind the tabs is black.
    const QImage strip = tabs->grab().toImage();
    // Samples a point two pixels in from the bottom right corner, where the strip shows beyond the
    // last tab. qRgb gives an opaque color, so the alpha has to match too.
    EXPECT_EQ(strip.pixel(strip.width() - 2, strip.height() - 2), qRgb(0, 0, 0));

    // Showing the window runs Qt's events but does not drive the virtual pump, so timer ticks have
    // not passed.
    EXPECT_EQ(rig.form->windowTitle(), "Form1") << "no tick has run yet";
    const Qt::WindowFlags flags = rig.form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    // Qt adds the system-menu hint to any window with these buttons; the close button is
    // what the window system is told to leave out.
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
}

// Captions of the menu bar, depth shown by indentation, "-" for a separator.
void DescribeMenu(const QList<QAction*>& actions, int depth, std::ostringstream& out) {
    for (const QAction* a : actions) {
        // Two blanks per level, so an item of the Mode submenu, at depth 2, is indented by four.
        // Access key marks stay in the text.
        out << std::string(2 * depth, ' ') << (a->isSeparator() ? "-" : a->text().toStdString())
            << "\n";
        // Plain items have no menu, which ends the recursion.
        if (a->menu() != nullptr) {
            DescribeMenu(a->menu()->actions(), depth + 1, out);
        }
    }
}

TEST_F(MainWindowTest, MenuTreeHasTheDesignCaptionsAndAccessKeys) {
    std::ostringstream tree;
    DescribeMenu(rig.form->menuBar()->actions(), 0, tree);
    // Comparing one string catches a changed order, nesting or separator as well as a changed
    // caption.
    EXPECT_EQ(tree.str(), "&Game\n"
                          "  &Mode\n"
                          "    Human vs Human\n"
                          "    Human vs Computer\n"
                          "    Computer vs Computer\n"
                          "  E&xit\n"
                          "  -\n"
                          "  &Install game on another disk/directory...\n"
                          "  &Uninstall game on hard disk...\n"
                          "  -\n"
                          "  &Copy game from hard disk to floppy...\n"
                          "&Options\n"
                          "  &Change Parameters...\n"
                          "&View\n"
                          "  &Cube...\n"
                          "  &Move Record...\n"
                          "  &Puzzles...\n"
                          "&Help\n"
                          "  &Instructions...\n"
                          "  &Show Winning Patterns...\n"
                          "  -\n"
                          "  &About...\n");
    // The rules reach every item by its design name; a submenu through its own item.
    MainControls& c = rig.form->Controls();
    c.menuMode->SetEnabled(false);
    // The state is read from the menu's action, because that is the item the parent menu shows for
    // a submenu.
    EXPECT_FALSE(rig.form->Widget<QMenu>("menuMode")->menuAction()->isEnabled());
    c.menuAbout->SetEnabled(false);
    EXPECT_FALSE(rig.form->Widget<QAction>("menuAbout")->isEnabled());
    c.menuInstallgame->SetVisible(false);
    // An action keeps its own visible flag, so this works although the window was never shown.
    EXPECT_FALSE(rig.form->Widget<QAction>("menuInstallgame")->isVisible());
}

TEST_F(MainWindowTest, EveryControlIsHandedToTheRules) {
    MainControls& c = rig.form->Controls();
    EXPECT_NE(c.Form1, nullptr);
    // Plain void pointers let controls of unlike types share one loop. The list is kept by hand: a
    // control added to MainControls is checked once it is added here.
    const void* pointers[] = {c.panelSquares,        c.panelMovePlayer1,
                              c.panelMovePlayer2,    c.panelName1,
                              c.panelName2,          c.panelTimeLeft1,
                              c.panelTimeLeft2,      c.panelWinsPlayer1,
                              c.panelWinsPlayer2,    c.panelInformation,
                              c.btnStartStop,        c.btnQuit,
                              c.grpboxSkillLevel,    c.ScrollBarSkillLevel,
                              c.panelNumberOfMoves,  c.panelDraws,
                              c.tabsetGameMode,      c.menuMode,
                              c.HumanvsHuman1,       c.HumanvsComputer1,
                              c.ComputervsComputer1, c.menuExit,
                              c.menuInstallgame,     c.menuUninstallgame,
                              c.menuCopygame,        c.menuChangeParameters,
                              c.menuInstructions,    c.menuWinningPatterns,
                              c.menuAbout,           c.menuCube,
                              c.menuMoveRecord,      c.menuPuzzles};
    for (const void* p : pointers) {
        EXPECT_NE(p, nullptr);
    }
    for (int cell = 1; cell <= 64; ++cell) {
        // The cast gives null both for an empty entry and for a square that is not a Panel, so one
        // check covers both.
        auto* square = dynamic_cast<Panel*>(c.Squares[cell]);
        ASSERT_NE(square, nullptr) << cell;
        EXPECT_EQ(square->Tag, cell);
        EXPECT_EQ(square->parentWidget(), rig.form->Widget<Panel>("panelSquares"));
        // Room for two digits and the terminator; cell 1 becomes 01.
        char caption[4];
        std::snprintf(caption, sizeof caption, "%02d", cell);
        EXPECT_EQ(square->Caption(), caption);
    }
}

TEST_F(MainWindowTest, SquaresFollowTheBoardPanel) {
    rig.Show();
    struct Case {
        int cell, left, top;
    };
    // On a 392 x 88 board a square is 392 / 20 = 19 wide and 88 / 5 = 17 high. Cell 17 opens the
    // next plane five widths after cell 1: 10 + 5 * 19 = 105.
    for (const Case& c : {Case{1, 10, 9}, Case{4, 67, 9}, Case{17, 105, 9}, Case{64, 352, 60}}) {
        EXPECT_EQ(Geometry(rig.form->Square(c.cell)), QRect(c.left, c.top, 19, 17)) << c.cell;
    }

    // 517 is not a multiple of 20, so the squares are 25 wide and 17 pixels are left over.
    ResizeClient(517, 400);
    const QSize board = rig.form->Widget<Panel>("panelSquares")->size();
    for (int cell = 1; cell <= 64; ++cell) {
        // SquareBounds has its own tests in MainLayoutTest; this checks that the window applies it
        // to the panel's actual size.
        const Bounds b = SquareBounds(cell, board.width(), board.height());
        ASSERT_EQ(Geometry(rig.form->Square(cell)), QRect(b.left, b.top, b.width, b.height))
            << cell;
    }
    EXPECT_EQ(rig.form->Square(1)->width(), board.width() / 20);
    EXPECT_EQ(rig.form->Square(1)->height(), board.height() / 5);
}

TEST_F(MainWindowTest, ResizeRescalesEveryControlFromThePreviousSize) {
    rig.Show();
    ResizeClient(500, 400);
    // Edges scaled with rounding: (104, 36)-(141, 73) from 392 x 304 to 500 x 400.
    EXPECT_EQ(Geometry(rig.form->Widget<QtButton>("btnQuit")), QRect(133, 47, 47, 49));
    // Its place is relative to the group box but scales by the same client ratio: left 12 to 15.3,
    // right 113 to 144.1, so 15 and a width of 144 - 15 = 129.
    EXPECT_EQ(Geometry(rig.form->Widget<QtScrollBar>("ScrollBarSkillLevel")),
              QRect(15, 26, 129, 17));
    // The aligned ones keep their scaled heights and stack: 117 -> 154, 80 -> 105, 19 -> 25.
    EXPECT_EQ(Geometry(rig.form->Widget<Panel>("panelMain")), QRect(0, 0, 500, 154));
    EXPECT_EQ(Geometry(rig.form->Widget<Panel>("panelStart")), QRect(0, 154, 500, 105));
    EXPECT_EQ(Geometry(rig.form->Widget<QtTabSet>("tabsetGameMode")), QRect(0, 375, 500, 25));
    // Takes what the others leave: it starts at 154 + 105 = 259 and ends at the tabs' top, 375,
    // which gives 116.
    EXPECT_EQ(Geometry(rig.form->Widget<Panel>("panelSquares")), QRect(0, 259, 500, 116));
    // The new size is stored as the base of the next scaling.
    EXPECT_EQ(rig.form->OldClientWidth, 500);
    EXPECT_EQ(rig.form->OldClientHeight, 400);

    // The next resize starts from these rounded places, not from the design.
    ResizeClient(392, 304);
    // 180 and 96 are the right and bottom edges, 133 + 47 and 47 + 49. Edges are scaled first and
    // sizes taken as differences, which here gives 104, 36, 37, 37.
    EXPECT_EQ(Geometry(rig.form->Widget<QtButton>("btnQuit")),
              QRect(MulDiv(133, 392, 500), MulDiv(47, 304, 400),
                    MulDiv(180, 392, 500) - MulDiv(133, 392, 500),
                    MulDiv(96, 304, 400) - MulDiv(47, 304, 400)));
}

TEST_F(MainWindowTest, EmptyClientAreaKeepsTheLastSizeAsBase) {
    rig.Show();
    ResizeClient(500, 400);
    const QRect quit = Geometry(rig.form->Widget<QtButton>("btnQuit"));
    // As a minimized window may report it.
    rig.form->ClientArea()->resize(0, 0);
    // Had 0 been stored, the next scaling would have no size to divide by, and controls scaled to
    // nothing could not be scaled back.
    EXPECT_EQ(rig.form->OldClientWidth, 500);
    EXPECT_EQ(rig.form->OldClientHeight, 400);
    EXPECT_EQ(Geometry(rig.form->Widget<QtButton>("btnQuit")), quit);
    // The ratio is 1 against the kept base, so the rounding moves nothing.
    rig.form->ClientArea()->resize(500, 400);
    EXPECT_EQ(Geometry(rig.form->Widget<QtButton>("btnQuit")), quit)
        << "back to the same size: unchanged";
    ResizeClient(600, 450);
    // Scaling still works after the empty size: the edges 133 and 180 go to 160 and 216, so the
    // width grows from 47 to 56.
    EXPECT_GT(rig.form->Widget<QtButton>("btnQuit")->width(), quit.width());
}

TEST_F(MainWindowTest, OpensAtItsDesignSizeWithTheMinimumGivenToTheWindowSystem) {
    rig.Show();
    EXPECT_EQ(rig.form->ClientArea()->size(), QSize(392, 304));
    // A top-level widget has no window handle until its native window is created, so the window is
    // shown first.
    ASSERT_NE(rig.form->windowHandle(), nullptr);
    // The minimum client height, 329, is above the 304 the window opens with. Set on the widget
    // itself, such a minimum would make Qt enlarge the window, so it is looked for on the native
    // window.
    EXPECT_EQ(rig.form->windowHandle()->minimumSize(),
              QSize(392, 329 + rig.form->menuBar()->height()));
}

} // namespace
} // namespace qubrixel::testing

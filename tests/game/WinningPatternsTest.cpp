// SPDX-License-Identifier: MIT
// The winning patterns: the table against the board's lines, and the viewer on the board.
#include "game/WinningPatterns.h"
#include "game/GameRig.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace qubrixel {
namespace {

using testing::FakeLabel;
using testing::FakeScrollBar;
using testing::GameRig;

// From a line's first cell to its second, in planes, rows and columns.
std::tuple<int, int, int> Direction(int line) {
    // The first step stands for the whole line. Cells 1, 2, 3, 4 give (0, 0, 1) and cells 1, 17,
    // 33, 49 give (1, 0, 0). The signs depend on the order of the cells in the table.
    const auto& cells = LineCells[static_cast<std::size_t>(line)];
    return {PlaneOf(cells[1]) - PlaneOf(cells[0]), RowOf(cells[1]) - RowOf(cells[0]),
            ColumnOf(cells[1]) - ColumnOf(cells[0])};
}

TEST(PatternLines, EveryLineOnceGroupedByDirectionAscendingWithinAGroup) {
    struct Group {
        const char* name;
        int size;
        bool (*member)(int plane, int row, int column);
    };
    // The order matters, as the groups are matched to consecutive pattern numbers: rows take 1 to
    // 16, columns 17 to 32, plane diagonals 33 to 40, pillars 41 to 56, the four sloping groups 57
    // to 72 and space diagonals 73 to 76.
    const Group groups[] = {
        {"rows", 16, [](int p, int r, int c) { return p == 0 && r == 0 && c == 1; }},
        {"columns", 16, [](int p, int r, int c) { return p == 0 && r == 1 && c == 0; }},
        {"plane diagonals", 8, [](int p, int r, int c) { return p == 0 && r == 1 && c != 0; }},
        {"pillars", 16, [](int p, int r, int c) { return p == 1 && r == 0 && c == 0; }},
        {"plane and column up", 4, [](int p, int r, int c) { return p == 1 && r == 0 && c == 1; }},
        {"plane up, column down", 4,
         [](int p, int r, int c) { return p == 1 && r == 0 && c == -1; }},
        {"plane and row up", 4, [](int p, int r, int c) { return p == 1 && r == 1 && c == 0; }},
        {"plane up, row down", 4, [](int p, int r, int c) { return p == 1 && r == -1 && c == 0; }},
        {"space diagonals", 4, [](int p, int r, int c) { return p == 1 && r != 0 && c != 0; }},
    };
    std::set<int> seen;
    int pattern = 1;
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        // The pattern number runs on through the groups, but the ascent starts afresh in each.
        // Lines begin at 1, so 0 lets the first one pass.
        int previous = 0;
        for (int i = 0; i < group.size; ++i, ++pattern) {
            const int line = PatternLines[static_cast<std::size_t>(pattern)];
            ASSERT_GE(line, 1);
            ASSERT_LE(line, LineCount);
            const auto [p, r, c] = Direction(line);
            EXPECT_TRUE(group.member(p, r, c)) << "pattern " << pattern << " line " << line;
            EXPECT_GT(line, previous) << "pattern " << pattern;
            previous = line;
            seen.insert(line);
        }
    }
    EXPECT_EQ(pattern, PatternCount + 1);
    // With each line checked to lie in 1 to LineCount, this many different ones means that none is
    // missing or repeated.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(LineCount));
}

struct ViewerRig : GameRig {
    ViewerRig() {
        bar.max = PatternCount;
        // The handler holds this rig's address, so a ViewerRig must stay where it was built and
        // not be copied.
        bar.onChange = [this] { patterns().scrollbarWinningPatternsChange(bar, number); };
        // A start value unlike the "1" that FormShow writes, so the test can tell that the caption
        // was set.
        number.caption = "01";
    }
    WinningPatterns& patterns() { return game.WinningPatternsRules(); }
    // The cells that show the pattern look: owner 20, green, lowered and disabled.
    std::vector<int> GreenCells() {
        // Calling this is a check in itself: for each cell the owner and the look must agree, so a
        // square only half marked or half restored fails.
        std::vector<int> cells;
        for (int cell = 1; cell <= CellCount; ++cell) {
            const auto& square = window.Square(cell);
            const bool pattern = game.CurrentBoard().CellOwner[cell] == OwnerPattern;
            const bool looks =
                square.color == Colors::Green && !square.enabled && square.inner == Bevel::Lowered;
            EXPECT_EQ(pattern, looks) << "cell " << cell;
            if (pattern) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    FakeScrollBar bar;
    FakeLabel number;
};

TEST(WinningPatternsViewer, ShowingClearsTheBoardAndShowsPatternOne) {
    ViewerRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    rig.Click(22);
    rig.Click(43);
    rig.PressStartStop(); // forfeit: the marks stay until the next reset
    // Makes sure there are sums to clear; otherwise the zero check after FormShow would prove
    // nothing.
    ASSERT_NE(rig.game.CurrentBoard().LineSum, decltype(Board::LineSum){});

    rig.patterns().FormShow(rig.bar, rig.number);
    EXPECT_EQ(rig.number.caption, "1");
    EXPECT_EQ(rig.GreenCells(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(rig.game.CurrentBoard().LineSum, decltype(Board::LineSum){});
    // Pattern squares count as empty in the position, so 64 dots also show that the marks on 22
    // and 43 are gone.
    EXPECT_EQ(rig.Position(), std::string(64, '.'));
}

TEST(WinningPatternsViewer, EachPositionShowsExactlyItsFourCells) {
    struct Case {
        int position;
        std::vector<int> cells;
    };
    ViewerRig rig;
    rig.patterns().FormShow(rig.bar, rig.number);
    // Some neighbours share a cell: 17 and 41 both hold 1, 41 and 76 both hold 49. Clearing the
    // old pattern must not leave the shared cell blank in the new one.
    for (const Case& c :
         {Case{17, {1, 5, 9, 13}}, Case{41, {1, 17, 33, 49}}, Case{76, {16, 27, 38, 49}},
          Case{75, {13, 26, 39, 52}}, Case{2, {5, 6, 7, 8}}, Case{1, {1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.position);
        rig.bar.SetPosition(c.position);
        EXPECT_EQ(rig.number.caption, std::to_string(c.position));
        EXPECT_EQ(rig.GreenCells(), c.cells);
    }
}

TEST(WinningPatternsViewer, TheLineSumsStayAsTheyAre) {
    ViewerRig rig;
    rig.patterns().FormShow(rig.bar, rig.number);
    // A sum that no mark on the board accounts for, so any reset or recount while the patterns
    // change would wipe it out.
    rig.game.ContextForTests().board.LineSum[7] = 3;
    rig.bar.SetPosition(30);
    rig.bar.SetPosition(31);
    auto expected = decltype(Board::LineSum){};
    expected[7] = 3;
    EXPECT_EQ(rig.game.CurrentBoard().LineSum, expected);
}

TEST(WinningPatternsViewer, TheLastPatternStaysUntilTheNextGameClearsIt) {
    ViewerRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.patterns().FormShow(rig.bar, rig.number);
    rig.bar.SetPosition(41);
    // Timer ticks pass here without a game, and none of them may clear the pattern.
    rig.RunFor(5);
    EXPECT_EQ(rig.GreenCells(), (std::vector<int>{1, 17, 33, 49}));
    ASSERT_TRUE(rig.PressStartStop());
    EXPECT_TRUE(rig.GreenCells().empty());
    EXPECT_TRUE(rig.Click(1)); // a pattern square is an empty square again
}

} // namespace
} // namespace qubrixel

// SPDX-License-Identifier: MIT
#include "game/BoardDisplay.h"
#include "game/GameContext.h"
#include "game/GameRig.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using testing::GameRig;

// Checks how board changes reach the squares and panels of the rig's window. Some tests go through
// the game's own events, such as clicks, mouse moves and a change of tab. Others build a separate
// GameContext over the same controls and call BoardDisplay directly; these read the board and move
// state from that context, not from the rig's game. Squares are checked for enabled state, colour
// and bevel, and the panels for their exact captions.
TEST(BoardDisplay, CreateLeavesAnEmptyBoardWithInputOff) {
    GameRig rig; // runs Create
    auto& w = rig.window;
    EXPECT_FALSE(w.panelSquares.enabled);
    EXPECT_FALSE(w.form.keyPreview);
    for (int cell = 1; cell <= 64; ++cell) {
        EXPECT_EQ(w.Square(cell).inner, Bevel::Raised) << cell;
        EXPECT_EQ(w.Square(cell).color, Colors::LightGray) << cell;
    }
    EXPECT_EQ(w.panelMovePlayer1.caption, "  ");
    EXPECT_EQ(w.panelNumberOfMoves.caption, "0");
    EXPECT_FALSE(rig.State().GameInProgress);
    EXPECT_FALSE(rig.State().ScreenSaverShowing);
    // Exact equality holds because the rig's clock does not move on between Create and this check.
    EXPECT_DOUBLE_EQ(rig.State().LastActivityTime, rig.clock.Now());
    // The score panels and the clocks' panels are bound.
    rig.game.ContextForTests().modes[HumanVsHuman].AddWin(2);
    EXPECT_EQ(w.panelWinsPlayer2.caption, "1");
    rig.game.ContextForTests().players.ShowTime(1, 61);
    EXPECT_EQ(w.panelTimeLeft1.caption, "1:01");
}

TEST(BoardDisplay, SetSquareGivesEachOwnerCodeItsLook) {
    GameRig rig;
    // The colours are given as decimal text and must come back as the same numbers in the rows for
    // the two players.
    rig.Param(HumanVsHuman, "1COLORFONT", "4210752");
    rig.Param(HumanVsHuman, "2COLORFONT", "8421376");
    rig.SelectMode(HumanVsHuman);
    GameContext context(rig.window.c, rig.services);
    BoardDisplay display(context);
    // Values 2 and 10 both mean player 2 and look alike, while 20 marks a pattern square. The last
    // row repeats 0 to show that a lowered, disabled square gets its empty look back.
    struct Case {
        int value;
        std::int16_t owner;
        bool enabled;
        Color color;
        Bevel bevel;
    } cases[] = {
        {0, OwnerEmpty, true, 0xC0C0C0, Bevel::Raised},
        {1, OwnerPlayer1, false, 4210752, Bevel::Lowered},
        {2, OwnerPlayer2, false, 8421376, Bevel::Lowered},
        {10, OwnerPlayer2, false, 8421376, Bevel::Lowered},
        {20, OwnerPattern, false, 0x008000, Bevel::Lowered},
        {0, OwnerEmpty, true, 0xC0C0C0, Bevel::Raised},
    };
    // One square goes through all the rows in order, so each row must replace everything the row
    // before it set.
    auto& square = rig.window.Square(5);
    for (const auto& c : cases) {
        display.SetSquare(5, c.value);
        EXPECT_EQ(context.board.CellOwner[5], c.owner) << c.value;
        EXPECT_EQ(square.enabled, c.enabled) << c.value;
        EXPECT_EQ(square.color, c.color) << c.value;
        EXPECT_EQ(square.inner, c.bevel) << c.value;
        EXPECT_EQ(square.outer, c.bevel) << c.value;
    }
}

TEST(BoardDisplay, APlacedMarkAndItsTakingBackKeepSquaresSumsAndPanelsInStep) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    GameContext context(rig.window.c, rig.services);
    // This context has its own players, so they need the panels bound before ShowMoves can be
    // checked by its captions.
    context.players.BindPanels(&rig.window.panelTimeLeft1, &rig.window.panelTimeLeft2,
                               &rig.window.panelMovePlayer1, &rig.window.panelMovePlayer2);
    BoardDisplay display(context);
    // A copy taken before the first mark; after both marks are taken back the whole board must
    // equal it again.
    const Board empty = context.board;
    display.PlaceMark(22, 1);
    display.PlaceMark(5, 2);
    EXPECT_EQ(context.board.CellOwner[22], OwnerPlayer1);
    EXPECT_EQ(context.board.CellOwner[5], OwnerPlayer2);
    EXPECT_TRUE(context.board.SumsConsistent());
    EXPECT_FALSE(rig.window.Square(5).enabled);
    // Two moves, the last on cell 5 by player 2: that player's panel shows the cell with two
    // digits, "05", and the other player's panel is emptied.
    display.ShowMoves(2, 5, 2);
    EXPECT_EQ(context.state.MoveCount, 2);
    EXPECT_EQ(context.state.LastMoveCell, 5);
    EXPECT_EQ(rig.window.panelNumberOfMoves.caption, "2");
    EXPECT_EQ(rig.window.panelMovePlayer2.caption, "05");
    EXPECT_EQ(rig.window.panelMovePlayer1.caption, "");

    // The marks come off in the reverse order of their placing, 5 and then 22.
    display.TakeBackMark(5);
    display.TakeBackMark(22);
    EXPECT_EQ(context.board, empty);
    EXPECT_TRUE(rig.window.Square(22).enabled);
    EXPECT_EQ(rig.window.Square(22).color, Colors::LightGray);
    // With no last move both panels hold two spaces, not the empty text that ShowMoves gives the
    // player who did not move last.
    display.ShowMoves(0, 0, 0);
    EXPECT_EQ(context.state.LastMoveCell, 0);
    EXPECT_EQ(rig.window.panelNumberOfMoves.caption, "0");
    EXPECT_EQ(rig.window.panelMovePlayer1.caption, "  ");
    EXPECT_EQ(rig.window.panelMovePlayer2.caption, "  ");
}

TEST(BoardDisplay, HoverLowersOnlyTheEmptySquareUnderTheMouse) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    // Takes square 1 so that a square that is not empty is on the board for the last check.
    rig.Click(1);
    auto& w = rig.window;
    rig.game.SquareMouseMove(2);
    EXPECT_EQ(w.Square(2).inner, Bevel::Lowered);
    // At most one square is lowered by hovering, so entering 3 must raise 2 in the same step.
    rig.game.SquareMouseMove(3);
    EXPECT_EQ(w.Square(2).inner, Bevel::Raised);
    EXPECT_EQ(w.Square(3).inner, Bevel::Lowered);
    EXPECT_EQ(w.Square(3).outer, Bevel::Lowered);
    // Moving on within the lowered square changes nothing; the background raises it again.
    rig.game.SquareMouseMove(3);
    EXPECT_EQ(w.Square(3).inner, Bevel::Lowered);
    rig.game.panelSquaresMouseMove();
    EXPECT_EQ(w.Square(3).inner, Bevel::Raised);
    // The taken square keeps its look; hovering never raises it.
    w.Square(1).inner = w.Square(1).outer = Bevel::Lowered;
    rig.game.SquareMouseMove(4);
    EXPECT_EQ(w.Square(1).inner, Bevel::Lowered);
}

TEST(BoardDisplay, ResetBoardLeavesAnEmptyRaisedBoardAndClearedPanels) {
    GameRig rig;
    rig.SelectMode(HumanVsHuman);
    rig.PressStartStop();
    // The players alternate, so player 1 gets 1, 5, 9 and 13 and player 2 gets 2, 6 and 10; the
    // seventh click wins. The reset then has coloured, lowered squares, line sums and a won line
    // to clear.
    for (const int cell : {1, 2, 5, 6, 9, 10, 13}) {
        ASSERT_TRUE(rig.Click(cell));
    }
    // This line number is not the viewer's pattern number: in WinpatrnTest the cells 1, 5, 9, 13
    // are pattern 17.
    ASSERT_EQ(rig.State().WonLine, 2); // cells 1, 5, 9, 13
    rig.game.tabsetGameModeClick();    // resets the board
    auto& w = rig.window;
    for (int cell = 1; cell <= 64; ++cell) {
        EXPECT_TRUE(w.Square(cell).enabled) << cell;
        EXPECT_EQ(w.Square(cell).color, Colors::LightGray) << cell;
        EXPECT_EQ(w.Square(cell).inner, Bevel::Raised) << cell;
        EXPECT_EQ(w.Square(cell).outer, Bevel::Raised) << cell;
    }
    EXPECT_EQ(rig.Position(), std::string(64, '.'));
    // Lines are numbered from 1 to LineCount, and the number is used directly as the index.
    for (int line = 1; line <= LineCount; ++line) {
        EXPECT_EQ(rig.game.CurrentBoard().LineSum[static_cast<std::size_t>(line)], 0);
    }
    EXPECT_EQ(w.panelMovePlayer1.caption, "  ");
    EXPECT_EQ(w.panelMovePlayer2.caption, "  ");
    EXPECT_EQ(w.panelNumberOfMoves.caption, "0");
    EXPECT_EQ(rig.State().MoveCount, 0);
    EXPECT_EQ(rig.State().LastMoveCell, 0);
    EXPECT_EQ(rig.State().WonLine, 0);
}

} // namespace
} // namespace qubrixel

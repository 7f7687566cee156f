// SPDX-License-Identifier: MIT
#include "record/Replay.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

// Checks how a saved game becomes the position after a given number of moves, and how many moves a
// replay shows. Both tests use one finished game that player 2 opens, so even move indexes are B's
// and odd ones A's. PositionAfter takes the game and a count, while a Replay keeps its state from
// call to call, so the calls in its test depend on their order.
SavedGame WonBySecond() {
    SavedGame game;
    game.names = {"", "A", "B"};
    game.firstPlayer = 2;
    // B (first) takes 1, 2, 3, 4: line 1; A plays 17, 18, 19.
    game.moves = {1, 17, 2, 18, 3, 19, 4};
    game.result = "B wins";
    return game;
}

TEST(Replay, APositionHoldsTheMovesSoFarAndAtTheEndTheResultAndWonLine) {
    const SavedGame game = WonBySecond();
    const ReplayPosition start = PositionAfter(game, 0);
    EXPECT_EQ(start.board, Board());
    EXPECT_EQ(start.lastCell, 0);
    EXPECT_FALSE(start.atEnd);

    // The first three moves are 1, 17 and 2: B's cell 2 is the last, and 17 is A's.
    const ReplayPosition middle = PositionAfter(game, 3);
    EXPECT_EQ(middle.moves, 3U);
    EXPECT_EQ(middle.lastCell, 2);
    EXPECT_EQ(middle.lastPlayer, 2);
    EXPECT_EQ(middle.board.CellOwner[17], OwnerCode(1));
    EXPECT_TRUE(middle.board.SumsConsistent());
    EXPECT_TRUE(middle.result.empty());
    EXPECT_EQ(middle.wonLine, 0);

    const ReplayPosition end = PositionAfter(game, 99); // held to the last move
    EXPECT_EQ(end.moves, 7U);
    EXPECT_TRUE(end.atEnd);
    EXPECT_EQ(end.result, "B wins");
    EXPECT_EQ(end.wonLine, 1);

    // A game stopped early blinks no line at its end.
    SavedGame stopped = game;
    stopped.moves.pop_back();
    stopped.result = "A forfeits game";
    const ReplayPosition forfeit = PositionAfter(stopped, 6);
    EXPECT_EQ(forfeit.result, "A forfeits game");
    EXPECT_EQ(forfeit.wonLine, 0);
}

TEST(Replay, ShowsAllMovesUntilAStepThenTheStepUntilTheBoardIsCleared) {
    const SavedGame game = WonBySecond();
    Replay replay;
    EXPECT_EQ(replay.MovesShown(7), 7U);
    replay.Show(game, 3);
    EXPECT_TRUE(replay.Running());
    EXPECT_EQ(replay.MovesShown(7), 3U);
    EXPECT_TRUE(replay.Clear());
    EXPECT_FALSE(replay.Running());
    EXPECT_EQ(replay.MovesShown(7), 0U); // the board is empty: no way back to the marks
    EXPECT_FALSE(replay.Clear());
    // Follow ends the cleared state, so the count passed in comes back whole again.
    replay.Follow();
    EXPECT_EQ(replay.MovesShown(2), 2U);
}

} // namespace
} // namespace qubrixel

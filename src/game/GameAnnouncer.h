// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "game/GameListener.h"

#include <array>
#include <functional>
#include <string>

namespace qubrixel {

class MainGame;

// What a screen reader says as the game goes on, in the words the move panels and the
// information line use: each step once, as one line ("PLAYER #1 22, PLAYER #2's move"), so a
// reader that queues what it is told never says half a step. A game's first line says that it
// is new and who opens ("New game, COMPUTER's move"); a refusal gives its reason; each player
// hears their last minute and last ten seconds once, in their turn. One announcer serves every
// window: it is told the game's events, not a window's, and reads the game's own state.
class GameAnnouncer final : public GameListener {
public:
    using Say = std::function<void(const std::string&)>;

    GameAnnouncer(const MainGame& game, Say say);

    void GameBegun() override;
    void MoveMade(int player, int cell) override;
    void TurnBegun(int player) override;
    void EntryRefused(const std::string& reason) override;
    void GameEnded(const std::string& result) override;
    void ModeSelected(int mode) override;
    void MovesTakenBack(int count) override;
    void HintGiven(const std::string& text) override;
    void ClockShown(int player, int seconds) override;

    // The state of the game as "Where Am I" tells it: the information line (whose move, or
    // how the game ended), both clocks, the number of moves and the last move.
    std::string Summary() const;

private:
    // Says what is held back (the new game, the move not yet told), followed by next.
    void SayAfterMove(const std::string& next);
    std::string Move(int player, int cell) const;

    const MainGame& game_;
    Say say_;
    std::string pendingMove_;
    // Per player: the last minute said, the last ten seconds said, in this game.
    std::array<bool, 3> minuteSaid_{};
    std::array<bool, 3> tenSaid_{};
};

// What a screen reader is told of a square: "Square 22, plane 1, row 1, column 1, PLAYER #1",
// then, withBlinking, "last move" or "winning line" while it blinks as one; "empty" for a free
// square.
std::string SquareSpokenName(const MainGame& game, int cell, bool withBlinking = true);
// The same for any board, its players named and its last move and completed line given (0
// for none): the puzzle board's squares are spoken as the main board's are.
std::string SquareSpokenName(const Board& board, int cell, const std::string& player1,
                             const std::string& player2, int lastMove, int wonLine);

// The word said for a typed key or cell the board refused, after its beep; its reason follows
// after a colon: "Refused: 22 is taken".
inline constexpr const char* RefusedWord = "Refused";

} // namespace qubrixel

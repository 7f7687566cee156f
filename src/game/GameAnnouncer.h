// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "game/GameListener.h"

#include <functional>
#include <string>

namespace qubrixel {

class MainGame;
struct MainControls;

// What a screen reader says as the game goes on, in the words the move panels and the
// information line use: each step once, as one line ("PLAYER #1 22, PLAYER #2's move"), so a
// reader that queues what it is told never says half a step. One announcer serves every
// window: it is told the game's events, not a window's.
class GameAnnouncer final : public GameListener {
public:
    using Say = std::function<void(const std::string&)>;

    GameAnnouncer(MainGame& game, const MainControls& controls, Say say);

    void MoveMade(int player, int cell) override;
    void TurnBegun(int player) override;
    void EntryRefused() override;
    void GameEnded(const std::string& result) override;
    void ModeSelected(int mode) override;
    void MovesTakenBack(int count) override;
    void HintGiven(const std::string& text) override;

    // The state of the game as "Where Am I" tells it: the information line (whose move, or
    // how the game ended), both clocks, the number of moves and the last move.
    std::string Summary() const;

private:
    // Says the move not yet told, followed by what came after it.
    void SayAfterMove(const std::string& next);
    std::string Move(int player, int cell) const;

    MainGame& game_;
    const MainControls& controls_;
    Say say_;
    std::string pendingMove_;
};

// What a screen reader is told of a square: "Square 22, plane 1, row 1, column 1, PLAYER #1",
// then, withBlinking, "last move" or "winning line" while it blinks as one; "empty" for a free
// square.
std::string SquareSpokenName(const MainGame& game, int cell, bool withBlinking = true);
// The same for any board, its players named and its last move and completed line given (0
// for none): the puzzle board's squares are spoken as the main board's are.
std::string SquareSpokenName(const Board& board, int cell, const std::string& player1,
                             const std::string& player2, int lastMove, int wonLine);

// The word said for a typed key or cell the board refused, after its beep.
inline constexpr const char* RefusedWord = "Refused";

} // namespace qubrixel

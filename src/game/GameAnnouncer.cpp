// SPDX-License-Identifier: MIT
#include "game/GameAnnouncer.h"

#include "board/Board.h"
#include "board/BoardText.h"
#include "game/GameMode.h"
#include "game/MainGame.h"
#include "record/ModeName.h"

#include <utility>

namespace qubrixel {

// Turns game events into spoken lines. A new game or a move is only stored in pendingMove_; the
// next event goes through SayAfterMove, which puts the stored text in front and hands say_ one
// joined line. The flags behind the clock warnings are kept per player and cleared when a game
// begins. Square names and the summary are built on request from the board and game state and
// leave the stored text alone.
GameAnnouncer::GameAnnouncer(const MainGame& game, Say say) : game_(game), say_(std::move(say)) {}

std::string GameAnnouncer::Move(int player, int cell) const {
    // The cell as the move panel shows it.
    return game_.PlayerName(player) + " " + CellDigits(cell);
}

void GameAnnouncer::SayAfterMove(const std::string& next) {
    // Emptied before say_ is called, so the held text is spoken once. An empty next just flushes
    // it, and with nothing held either, say_ is not called.
    std::string line = std::exchange(pendingMove_, {});
    if (!next.empty()) {
        line += line.empty() ? next : ", " + next;
    }
    if (!line.empty()) {
        say_(line);
    }
}

void GameAnnouncer::GameBegun() {
    // Said with the first turn, which names who opens; in a demonstration it parts the games.
    SayAfterMove({});
    pendingMove_ = "New game";
    minuteSaid_ = {};
    tenSaid_ = {};
}

void GameAnnouncer::MoveMade(int player, int cell) {
    // A move is followed by the next turn or the result: said with it.
    SayAfterMove({});
    // Assigned after the flush, since it overwrites whatever was still held.
    pendingMove_ = Move(player, cell);
}

void GameAnnouncer::TurnBegun(int player) {
    SayAfterMove(game_.PlayerName(player) + "'s move");
}

void GameAnnouncer::EntryRefused(const std::string& reason) {
    SayAfterMove(reason.empty() ? std::string(RefusedWord)
                                : std::string(RefusedWord) + ": " + reason);
}

void GameAnnouncer::GameEnded(const std::string& result) {
    SayAfterMove(result);
}

void GameAnnouncer::ModeSelected(int mode) {
    SayAfterMove(std::string(ModeName(mode)) + ", Press NEW GAME to begin");
}

void GameAnnouncer::MovesTakenBack(int count) {
    SayAfterMove(count == 1 ? "1 move taken back" : std::to_string(count) + " moves taken back");
}

void GameAnnouncer::HintGiven(const std::string& text) {
    SayAfterMove(text);
}

void GameAnnouncer::ClockShown(int player, int seconds) {
    const auto p = static_cast<std::size_t>(player);
    // Once each; a turn that begins inside the last ten seconds says only those.
    if (seconds <= 10 && !tenSaid_[p]) {
        // Marks the minute as well: at 9 seconds the next tick fails the first test, and 9 <= 60
        // would otherwise announce the last minute late.
        tenSaid_[p] = minuteSaid_[p] = true;
        SayAfterMove(game_.PlayerName(player) + ", last ten seconds");
    } else if (seconds <= 60 && !minuteSaid_[p]) {
        minuteSaid_[p] = true;
        SayAfterMove(game_.PlayerName(player) + ", last minute");
    }
}

std::string SquareSpokenName(const MainGame& game, int cell, bool withBlinking) {
    const GameState& state = game.State();
    return SquareSpokenName(game.CurrentBoard(), cell, game.PlayerName(1), game.PlayerName(2),
                            withBlinking ? state.LastMoveCell : 0,
                            withBlinking ? state.WonLine : 0);
}

// The cell indexes CellOwner unchecked, so it must be 1 to 64; a lastMove of 0 therefore matches
// no square.
std::string SquareSpokenName(const Board& board, int cell, const std::string& player1,
                             const std::string& player2, int lastMove, int wonLine) {
    const int owner = board.CellOwner[static_cast<std::size_t>(cell)];
    std::string name = "Square " + std::to_string(cell) + ", plane " +
                       std::to_string(PlaneOf(cell)) + ", row " + std::to_string(RowOf(cell)) +
                       ", column " + std::to_string(ColumnOf(cell)) + ", ";
    switch (owner) {
    case OwnerEmpty:
        return name + "empty";
    case OwnerPlayer1:
    case OwnerPlayer2:
        name += owner == OwnerPlayer1 ? player1 : player2;
        break;
    default:
        // Returns at once, so a pattern square gets neither the last move nor the winning line.
        return name + "in the pattern";
    }
    if (lastMove == cell) {
        name += ", last move";
    }
    if (wonLine != 0) {
        for (const int c : LineCells[static_cast<std::size_t>(wonLine)]) {
            if (c == cell) {
                name += ", winning line";
            }
        }
    }
    return name;
}

std::string GameAnnouncer::Summary() const {
    const GameState& state = game_.State();
    std::string summary = state.Information;
    auto add = [&summary](const std::string& part) {
        summary += summary.empty() ? part : ", " + part;
    };
    const TPlayers& players = game_.Players();
    add("time left " + game_.PlayerName(1) + " " + FormatTime(players.ShownTime[1]) + ", " +
        game_.PlayerName(2) + " " + FormatTime(players.ShownTime[2]));
    add("#MOVES " + std::to_string(state.MoveCount));
    // CheckWin sets LastMoveCell to 0 after its pause, so from then on the summary of a won game
    // names no last move.
    if (state.LastMoveCell != 0) {
        const int owner =
            game_.CurrentBoard().CellOwner[static_cast<std::size_t>(state.LastMoveCell)];
        // The mover is read from the square's owner, because CurrentPlayer may already have passed
        // to the other player.
        if (owner == OwnerPlayer1 || owner == OwnerPlayer2) {
            add("last move " + Move(owner == OwnerPlayer1 ? 1 : 2, state.LastMoveCell));
        }
    }
    return summary;
}

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

#include "game/MoveChooser.h"

#include <functional>
#include <optional>
#include <string>

namespace qubrixel {

class Random;
struct GameContext;

// The computer's choice of a cell, made on a private copy of the board. Threaded, it runs
// on a worker while the window keeps handling messages, so a forfeit, a stop or a loss on
// time can end the game meanwhile; the worker is then cancelled and still waited for.
class ComputerTurn {
public:
    explicit ComputerTurn(GameContext& context) : g_(context) {}

    void SetChooser(MoveChooser chooser) { chooser_ = std::move(chooser); }
    const MoveChooser& Chooser() const { return chooser_; }

    // The cell for CurrentPlayer, or nothing when stillPlaying() turned false during the
    // choice (the move is dropped and its reasoning with it).
    std::optional<int> Choose(const std::function<bool()>& stillPlaying);

private:
    GameContext& g_;
    MoveChooser chooser_;
};

// The choice of the computer player: ChooseComputerMove drawing from random.
MoveChooser RealMoveChooser(Random& random);

// "SK" level "/ " move number ": " text, held to 255 characters.
std::string TraceLine(int level, int moveNumber, const std::string& text);

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

#include "board/Board.h"
#include "solver/Masks.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qubrixel::solver {

// A forced win made of threats: each attacker move makes three in a line with the fourth
// empty, which the defender must block, until a move makes two threats at once (or the
// attacker wins at once). The defender's forced blocks may make threes of their own, which the
// attacker must then block with a move that threatens again.
struct ThreatWin {
    int move = 0;    // the attacker's first move
    int threats = 0; // attacker moves in the sequence; 0 for a win in one
    // Attacker move, forced reply, attacker move, ... ending with the attacker's last move
    // (the double threat, or the completing cell of a win in one).
    std::vector<int> sequence;
};

struct ThreatLimits {
    std::int64_t nodeCap = 5000; // positions visited before the search gives up
    int maxThreats = 64;         // longest sequence looked for
    bool shortest = false;       // deepen one threat at a time: the first found is shortest
};

struct ThreatOutcome {
    std::optional<ThreatWin> win;
    std::int64_t nodes = 0;
    bool capped = false; // stopped by the node cap: no win found, none ruled out
};

// The search on masks as given, attacker to move. Sound: a win it returns is forced.
ThreatOutcome SearchThreats(Mask attacker, Mask defender, const ThreatLimits& limits);

// Whether a sequence (attacker, forced reply, ..., attacker) still forces the win by the rules
// in this position: each attacker move legal and made while the defender threatens at most that
// very cell, each reply the one cell the attacker then threatens, and the last move winning or
// making two threats. Sound on its own, so a sibling's sequence can settle a position.
bool StillForces(Mask attacker, Mask defender, const std::vector<int>& sequence);

// The same on the board's canonical form, so the answer does not depend on which symmetric
// copy is asked; cells of the result are the board's own.
ThreatOutcome FindThreatWin(const Board& board, int attacker, const ThreatLimits& limits);

} // namespace qubrixel::solver

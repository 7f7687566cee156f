// SPDX-License-Identifier: MIT
#pragma once

#include "game/BoardPicture.h"
#include "view/ThreatLines.h"

#include <vector>

namespace qubrixel {

// Everything the cube window shows: what the board shows, with the cube's own marks over
// it. The picture is painted from this and the view alone, and again only when either
// changes.
struct CubeScene : BoardPicture {
    std::vector<ThreatLine> threats; // filled only while the threats are shown
    int cursor = 0;                  // the keyboard cursor's cell, 0 for none
    int hover = 0;                   // the cell under the mouse, 0 for none
    bool numbers = false;            // each ball carries its cell's number

    // The scene of a board picture, with its threats or without them; no cursor, no hover.
    static CubeScene Of(const BoardPicture& picture, bool withThreats);
    bool operator==(const CubeScene&) const = default;
};

} // namespace qubrixel

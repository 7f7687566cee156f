// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"
#include "view/CubeView.h"
#include "view/ThreatLines.h"

#include <array>
#include <cstdint>
#include <vector>

class QPainter;

namespace qubrixel {

class MainGame;

// Everything of the game the cube window shows, read at once; the picture is drawn from
// this and the view alone, and redrawn only when either changes.
struct CubeScene {
    std::array<std::int16_t, 65> owner{}; // 1..64, the board's owner codes
    std::array<Color, 65> color{};        // what each square shows
    std::array<bool, 65> raised{};        // its bevel: a taken square blinks by it
    std::array<Color, 3> playerColor{};   // 1..2
    int lastMove = 0;
    int wonLine = 0;
    std::vector<ThreatLine> threats; // filled only while the threats are shown
    int cursor = 0;                  // the keyboard cursor's cell, 0 for none
    int hover = 0;                   // the cell under the mouse, 0 for none
    int hint = 0;                    // the cell of the hint shown, 0 for none

    static CubeScene Read(MainGame& game, bool withThreats);
    bool operator==(const CubeScene&) const = default;
};

// Paints the scene for the projection over the painter's whole device of the given size,
// back to front.
void PaintCube(QPainter& painter, const CubeProjection& projection, const CubeScene& scene,
               int width, int height);

} // namespace qubrixel

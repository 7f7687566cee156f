// SPDX-License-Identifier: MIT
#pragma once

#include "forms/CubeScene.h"
#include "view/CubeView.h"

class QPainter;

namespace qubrixel {

// Paints a cube scene; it never reads the game.
class CubePainter {
public:
    // Paints the scene for the projection over the painter's whole device of the given
    // size, back to front.
    void Paint(QPainter& painter, const CubeProjection& projection, const CubeScene& scene,
               int width, int height);
};

} // namespace qubrixel

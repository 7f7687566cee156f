// SPDX-License-Identifier: MIT
#pragma once

#include "forms/CubeScene.h"
#include "view/CubeView.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

class QColor;
class QPainter;

namespace qubrixel {

// Paints a cube scene; it never reads the game. Everything is drawn at the device's
// resolution; what made a frame slow at a scale factor of 2 is done the quick way.
class CubePainter {
public:
    struct Ways {
        // A ball is shaded once for each colour and size and copied from then on, rather
        // than shaded anew for every cell of every frame.
        bool copyBalls = true;
        // The planes' grids are hairlines of one device pixel, not lines one point wide.
        bool hairlineGrid = true;
    };
    // The slow ways are kept to measure the quick ones against.
    CubePainter() : CubePainter(Ways{}) {}
    explicit CubePainter(Ways ways);

    // Paints the scene for the projection over the painter's whole device of the given
    // size, back to front.
    void Paint(QPainter& painter, const CubeProjection& projection, const CubeScene& scene,
               int width, int height);

private:
    void PaintBall(QPainter& painter, const ProjectedCell& p, const QColor& color);

    // Balls of every size a turn shows, in a few colours, with room to spare; past it the
    // copies start again.
    static constexpr std::size_t MaxBalls = 600;
    Ways ways_;
    std::unordered_map<std::uint64_t, QImage> balls_;
};

} // namespace qubrixel

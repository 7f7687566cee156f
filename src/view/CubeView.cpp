// SPDX-License-Identifier: MIT
#include "view/CubeView.h"

#include "board/Board.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qubrixel {

namespace {

constexpr double Pi = 3.14159265358979323846;
// The eye's distance from the cube's centre, in cell spacings: near enough for depth, far
// enough that the planes below the eye are not seen so much more from above than the top one
// that their bands close up.
constexpr double EyeDistance = 28.0;
// The share of the window's smaller side left free on each side of the cube, unzoomed.
constexpr double Margin = 0.02;

double Radians(double degrees) {
    return degrees * Pi / 180.0;
}

} // namespace

void CubeView::Turn(double dYaw, double dPitch) {
    yaw = std::fmod(yaw + dYaw, 360.0);
    if (yaw < 0) {
        yaw += 360.0;
    }
    pitch = std::clamp(pitch + dPitch, MinPitch, MaxPitch);
}

void CubeView::Zoom(double factor) {
    zoom = std::clamp(zoom * factor, MinZoom, MaxZoom);
}

void CubeView::SetSpread(double value) {
    spread = std::clamp(value, MinSpread, MaxSpread);
}

CubeProjection::CubeProjection(const CubeView& view, double width, double height)
    : view_(view), centreX_(width / 2), centreY_(height / 2) {
    sinYaw_ = std::sin(Radians(view.yaw));
    cosYaw_ = std::cos(Radians(view.yaw));
    sinPitch_ = std::sin(Radians(view.pitch));
    cosPitch_ = std::cos(Radians(view.pitch));
    // The sphere around every cell's marks, seen from the eye, fills the smaller side: the
    // cube fits turned any way, and the scale changes with the spread alone, never with a turn.
    const double reach =
        std::sqrt(2 * 1.5 * 1.5 + std::pow(1.5 * view.spread, 2)) + CellRadius * MarkReach;
    const double halfAngleTangent = reach / std::sqrt(EyeDistance * EyeDistance - reach * reach);
    focal_ = view.zoom * (std::min(width, height) * (0.5 - Margin)) / halfAngleTangent;
    for (int cell = 1; cell <= CellCount; ++cell) {
        double x, y, z;
        CellSpace(cell, x, y, z);
        cells_[static_cast<std::size_t>(cell)] = Project(x, y, z);
    }
    std::iota(order_.begin(), order_.end(), 1);
    // Stable, so that the order is the same for the same view on every run.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](int a, int b) { return Cell(a).depth > Cell(b).depth; });
}

void CubeProjection::CellSpace(int cell, double& x, double& y, double& z) const {
    x = ColumnOf(cell) - 1.5;
    y = (1.5 - PlaneOf(cell)) * view_.spread;
    z = RowOf(cell) - 1.5;
}

ProjectedCell CubeProjection::Project(double x, double y, double z) const {
    // Yaw about the upright axis, then pitch about the horizontal one: a positive pitch
    // shows the top of the cube.
    const double x1 = cosYaw_ * x + sinYaw_ * z;
    const double z1 = -sinYaw_ * x + cosYaw_ * z;
    const double y2 = cosPitch_ * y - sinPitch_ * z1;
    const double z2 = sinPitch_ * y + cosPitch_ * z1;
    const double distance = EyeDistance - z2;
    const double scale = focal_ / distance;
    ProjectedCell p;
    p.centre = {centreX_ + x1 * scale, centreY_ - y2 * scale};
    p.radius = CellRadius * scale;
    p.depth = distance;
    return p;
}

int CubeProjection::HitTest(ScreenPoint p) const {
    int best = 0;
    double bestShare = 1.0; // the share of a solid's radius the point lies from its centre
    for (int cell = 1; cell <= CellCount; ++cell) {
        const ProjectedCell& c = Cell(cell);
        const double share = std::hypot(p.x - c.centre.x, p.y - c.centre.y) / c.radius;
        if (share < bestShare || (share == bestShare && best != 0 && c.depth < Cell(best).depth)) {
            best = cell;
            bestShare = share;
        }
    }
    return best;
}

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace qubrixel {

// How the cube window looks at the board: turned by yaw (about the upright axis) and pitch
// (tilted toward the viewer), zoomed, and its four planes pulled apart by the spread. Angles
// in degrees. Every change goes through the clamps below, so any view is a valid one.
struct CubeView {
    // With the default spread the planes read as four bands apart, and every cell's middle
    // is clear of the cells in front of it.
    static constexpr double DefaultYaw = 25.0;
    static constexpr double DefaultPitch = 18.0;
    static constexpr double MinPitch = -90.0;
    static constexpr double MaxPitch = 90.0;
    static constexpr double MinZoom = 0.5;
    static constexpr double MaxZoom = 3.0;
    // The distance between two planes in cell spacings.
    static constexpr double MinSpread = 1.0;
    static constexpr double MaxSpread = 3.0;
    static constexpr double DefaultSpread = 2.6;
    static constexpr double SpreadStep = 0.1; // per key and per step of the window's slider

    double yaw = DefaultYaw;
    double pitch = DefaultPitch;
    double zoom = 1.0;
    double spread = DefaultSpread;

    // Turns by the given angles: yaw wraps into [0, 360), pitch stops at straight above and
    // straight below.
    void Turn(double dYaw, double dPitch);
    // Multiplies the zoom, within its limits.
    void Zoom(double factor);
    void SetSpread(double value);
    void Reset() { *this = CubeView{}; }

    bool operator==(const CubeView&) const = default;
};

// A point of the window: pixels from its top left corner.
struct ScreenPoint {
    double x = 0;
    double y = 0;
};

// A cell as the window shows it: its centre, the radius of its solid and its distance from
// the eye (greater is farther).
struct ProjectedCell {
    ScreenPoint centre;
    double radius = 0;
    double depth = 0;
};

// The projection of the 64 cells for one view and one window size: the planes stacked with
// plane 0 on top, each plane's row 0 at the back and column 0 on the left, as the board
// reads them when the view is not turned. Unzoomed, the whole cube with the marks around its
// cells lies inside the window however it is turned and spread.
class CubeProjection {
public:
    // The radius of a cell's solid in cell spacings: small enough to leave gaps between
    // neighbours from any side.
    static constexpr double CellRadius = 0.26;
    // How far the marks drawn around a cell (the rings) reach, in shares of its radius.
    static constexpr double MarkReach = 1.7;

    CubeProjection(const CubeView& view, double width, double height);

    // Cell 1..64.
    const ProjectedCell& Cell(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    // Any point of the cube's space: x along the columns, y up through the planes (plane 0
    // highest), z along the rows toward the front, in cell spacings from the cube's centre.
    ProjectedCell Project(double x, double y, double z) const;
    // Where the centre of cell plane p, row r, column c lies in that space.
    void CellSpace(int cell, double& x, double& y, double& z) const;
    const CubeView& View() const { return view_; }
    // Pixels per cell spacing at a distance of 1 from the eye: a length l at depth d shows
    // as l * Focal() / d pixels.
    double Focal() const { return focal_; }
    // The cells from the farthest to the nearest: the order to paint them in.
    const std::array<int, 64>& DepthOrder() const { return order_; }
    // The cell whose solid holds the point (the one the point lies most centrally in, when
    // solids overlap); 0 when none does.
    int HitTest(ScreenPoint p) const;

private:
    CubeView view_;
    double centreX_;
    double centreY_;
    double focal_;
    double sinYaw_, cosYaw_, sinPitch_, cosPitch_;
    std::array<ProjectedCell, 65> cells_{}; // 1..64
    std::array<int, 64> order_{};
};

} // namespace qubrixel

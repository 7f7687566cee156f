// SPDX-License-Identifier: MIT
#include "view/CubeView.h"
#include "board/Board.h"
#include "view/CubeCursor.h"
#include "view/ThreatLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace qubrixel {
namespace {

// Checks how the 64 cells of the cube are drawn and hit on the screen, how the view and the
// keyboard cursor move, and which lines count as threats. The projection tests build a
// CubeProjection from a CubeView and a window size, then compare the centres, radii and depths it
// gives for cells or feed points back to its HitTest. Cells are numbered from 1, four to a row and
// 16 to a plane, so the next row is 4 further and the next plane 16 further. Random views come
// from generators with fixed seeds.
CubeView RandomView(std::mt19937& random) {
    std::uniform_real_distribution<double> yaw(0, 360), pitch(-90, 90), zoom(0.5, 3), spread(1, 3);
    CubeView v;
    // The four draws share the caller's generator, so changing their order or number changes every
    // later view of a test.
    v.yaw = yaw(random);
    v.pitch = pitch(random);
    v.zoom = zoom(random);
    v.spread = spread(random);
    return v;
}

TEST(CubeProjection, TheCentreOfEveryCellHitsThatCellFromAnyView) {
    std::mt19937 random(18);
    std::uniform_int_distribution<int> side(160, 1200);
    for (int n = 0; n < 1000; ++n) {
        const CubeView view = RandomView(random);
        const CubeProjection p(view, side(random), side(random));
        for (int cell = 1; cell <= CellCount; ++cell) {
            // An assertion rather than an expectation: the first miss ends the test instead of
            // reporting up to 64,000 of them.
            ASSERT_EQ(p.HitTest(p.Cell(cell).centre), cell)
                << "view " << n << ": yaw " << view.yaw << " pitch " << view.pitch << " zoom "
                << view.zoom << " spread " << view.spread;
        }
    }
}

TEST(CubeProjection, APointBetweenCellsOrOutsideTheCubeHitsNone) {
    // Each with a row in front of everything behind it: plane 0's front row from the front
    // and its back row from above, the bottom plane's front row from the usual view.
    struct Case {
        const char* what;
        double yaw, pitch;
        // First cell of a row of four; with 13 the pairs tried are 13-14, 14-15 and 15-16.
        int near;
    } cases[] = {{"front", 0, 0, 13},
                 {"top", 0, 90, 1},
                 {"default", CubeView::DefaultYaw, CubeView::DefaultPitch, 61}};
    for (const Case& c : cases) {
        CubeView view;
        view.yaw = c.yaw;
        view.pitch = c.pitch;
        const CubeProjection p(view, 600, 600);
        for (int k = 0; k < 3; ++k) {
            const ScreenPoint a = p.Cell(c.near + k).centre;
            const ScreenPoint b = p.Cell(c.near + k + 1).centre;
            // HitTest answers 0 for no cell, which cannot be mistaken for one because cells start
            // at 1.
            EXPECT_EQ(p.HitTest({(a.x + b.x) / 2, (a.y + b.y) / 2}), 0) << c.what << " " << k;
        }
        EXPECT_EQ(p.HitTest({0, 0}), 0) << c.what;
        EXPECT_EQ(p.HitTest({599, 599}), 0) << c.what;
        // A point left of the window is a valid question too and hits nothing.
        EXPECT_EQ(p.HitTest({-50, 300}), 0) << c.what;
    }
}

TEST(CubeProjection, ANotTurnedViewReadsLikeTheBoard) {
    CubeView view;
    view.yaw = 0;
    view.pitch = 0;
    const CubeProjection p(view, 600, 600);
    // Columns left to right, planes top to bottom, rows from back to front.
    EXPECT_LT(p.Cell(1).centre.x, p.Cell(2).centre.x);
    EXPECT_LT(p.Cell(1).centre.y, p.Cell(17).centre.y);
    // Cell 5 is one row nearer than cell 1 in the same plane and column, so a greater depth means
    // farther away.
    EXPECT_GT(p.Cell(1).depth, p.Cell(5).depth);
    EXPECT_GT(p.Cell(5).radius, p.Cell(1).radius);
    // Centred: cell 1 and cell 64 lie symmetrically about the middle, in x.
    EXPECT_NEAR(p.Cell(1).centre.x - 300, -(p.Cell(4).centre.x - 300), 1e-9);
}

TEST(CubeProjection, TheDepthOrderPaintsFarBeforeNear) {
    std::mt19937 random(7);
    for (int n = 0; n < 200; ++n) {
        const CubeProjection p(RandomView(random), 800, 800);
        const auto& order = p.DepthOrder();
        std::set<int> cells(order.begin(), order.end());
        // 64 different whole numbers with 1 as the smallest and 64 as the largest can only be 1 to
        // 64, so no cell is missing or painted twice.
        ASSERT_EQ(cells.size(), 64u);
        ASSERT_EQ(*cells.begin(), 1);
        ASSERT_EQ(*cells.rbegin(), 64);
        for (std::size_t i = 1; i < order.size(); ++i) {
            // Equal depths are allowed, so cells level with each other may come in either order.
            ASSERT_GE(p.Cell(order[i - 1]).depth, p.Cell(order[i]).depth) << n << " " << i;
        }
    }
    CubeView front;
    front.yaw = 0;
    front.pitch = 0;
    const CubeProjection p(front, 800, 800);
    const auto& order = p.DepthOrder();
    // Gives a cell's place in the painting order; an earlier place is painted first and can be
    // covered by later ones.
    const auto at = [&](int cell) { return std::find(order.begin(), order.end(), cell); };
    // Row 0 lies at the back, row 3 at the front.
    EXPECT_LT(at(1), at(13));
    EXPECT_LT(at(50), at(62));
}

TEST(CubeView, TurnsWrapTheYawAndStopThePitchZoomAndSpreadAtTheirLimits) {
    CubeView v;
    v.yaw = 350;
    v.Turn(20, 100);
    // 350 + 20 = 370 wraps to 10, while the pitch does not wrap but stops at its limit.
    EXPECT_DOUBLE_EQ(v.yaw, 10);
    EXPECT_DOUBLE_EQ(v.pitch, CubeView::MaxPitch);
    v.Turn(-30, -400);
    // 10 - 30 = -20 wraps to 340.
    EXPECT_DOUBLE_EQ(v.yaw, 340);
    EXPECT_DOUBLE_EQ(v.pitch, CubeView::MinPitch);
    // Zoom multiplies the present zoom by its argument, while SetSpread below takes the new value
    // itself.
    v.Zoom(100);
    EXPECT_DOUBLE_EQ(v.zoom, CubeView::MaxZoom);
    v.Zoom(0.001);
    EXPECT_DOUBLE_EQ(v.zoom, CubeView::MinZoom);
    v.SetSpread(9);
    EXPECT_DOUBLE_EQ(v.spread, CubeView::MaxSpread);
    v.SetSpread(0);
    EXPECT_DOUBLE_EQ(v.spread, CubeView::MinSpread);
    v.Reset();
    EXPECT_EQ(v, CubeView{});
}

TEST(CubeProjection, ZoomAndSpreadChangeThePictureNotTheCellsItHolds) {
    CubeView v;
    const CubeProjection before(v, 800, 800);
    v.Zoom(2);
    const CubeProjection zoomed(v, 800, 800);
    EXPECT_GT(zoomed.Cell(1).radius, before.Cell(1).radius * 1.9);
    // Back to the default zoom, so that only the spread differs from the first projection.
    v.Reset();
    v.SetSpread(CubeView::MaxSpread);
    const CubeProjection spread(v, 800, 800);
    // Cells 1 and 49 are the top and bottom of one upright column (1 + 3 * 16), so their distance
    // shows how far the planes are spread.
    EXPECT_GT(std::abs(spread.Cell(1).centre.y - spread.Cell(49).centre.y),
              std::abs(before.Cell(1).centre.y - before.Cell(49).centre.y));
}

// The band of the screen a plane's solids cover, top to bottom.
struct Band {
    // Screen y grows downwards, so top is the smaller number.
    double top, bottom;
};
Band PlaneBand(const CubeProjection& p, int plane) {
    // Starts inside out, so the first cell replaces both ends.
    Band band{1e9, -1e9};
    for (int cell = 16 * plane + 1; cell <= 16 * plane + 16; ++cell) {
        const ProjectedCell& c = p.Cell(cell);
        band.top = std::min(band.top, c.centre.y - c.radius);
        band.bottom = std::max(band.bottom, c.centre.y + c.radius);
    }
    return band;
}

TEST(CubeProjection, TheDefaultViewShowsThePlanesApartAndEveryCellsMiddle) {
    // Once plane 0's front cells (13) were drawn onto plane 1's back cells (22): the planes
    // must read as bands with room between them, and no cell may hide another's middle.
    for (const auto& [width, height] : {std::pair{480.0, 440.0}, {300.0, 700.0}, {1200.0, 900.0}}) {
        const CubeProjection p(CubeView{}, width, height);
        double largest = 0;
        for (int cell = 1; cell <= CellCount; ++cell) {
            largest = std::max(largest, p.Cell(cell).radius);
            for (int other = 1; other <= CellCount; ++other) {
                const ProjectedCell& a = p.Cell(cell);
                const ProjectedCell& b = p.Cell(other);
                if (other != cell) {
                    // Measured against the other cell's radius whichever of the two is nearer.
                    // Both orders of a pair are tried because the radii can differ.
                    ASSERT_GT(std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y),
                              b.radius)
                        << other << " over the middle of " << cell;
                }
            }
        }
        for (int plane = 0; plane < 3; ++plane) {
            // The gap must exceed the largest radius in the whole picture, so the loop above has
            // to finish first. A positive gap also proves that the planes follow each other
            // downwards.
            EXPECT_GT(PlaneBand(p, plane + 1).top - PlaneBand(p, plane).bottom, largest)
                << "planes " << plane << " and " << plane + 1 << " in " << width << " x " << height;
        }
    }
}

TEST(CubeProjection, UnzoomedTheCubeAndItsMarksFitTheWindowAtEverySpreadAndTurn) {
    // At the widest spread the top and bottom planes once left the window.
    std::mt19937 random(24);
    std::uniform_real_distribution<double> yaw(0, 360), pitch(-90, 90);
    std::uniform_int_distribution<int> side(160, 1200);
    for (int n = 0; n < 2000; ++n) {
        CubeView view;
        // The first pass takes the default angles, the others random ones.
        view.yaw = n == 0 ? CubeView::DefaultYaw : yaw(random);
        view.pitch = n == 0 ? CubeView::DefaultPitch : pitch(random);
        // Walks through 21 spreads in turn: pass 0 has the smallest, pass 20 is 20 steps wider and
        // pass 21 starts again. SetSpread keeps the value within its limits.
        view.SetSpread(CubeView::MinSpread + (n % 21) * CubeView::SpreadStep);
        const double width = side(random), height = side(random);
        const CubeProjection p(view, width, height);
        for (int cell = 1; cell <= CellCount; ++cell) {
            const ProjectedCell& c = p.Cell(cell);
            // The marks around a cell are sized by its radius, so the room they need is checked
            // instead of the solid's alone.
            const double reach = c.radius * CubeProjection::MarkReach;
            ASSERT_TRUE(c.centre.x - reach >= 0 && c.centre.x + reach <= width &&
                        c.centre.y - reach >= 0 && c.centre.y + reach <= height)
                << "cell " << cell << ", yaw " << view.yaw << " pitch " << view.pitch << " spread "
                << view.spread << " in " << width << " x " << height;
        }
    }
}

TEST(CubeCursor, MovesWithinAPlaneAndBetweenPlanesAndStopsAtTheFaces) {
    struct Case {
        int from;
        CubeCursor::Step step;
        int to;
    } cases[] = {
        {22, CubeCursor::Step::Right, 23},     {22, CubeCursor::Step::Left, 21},
        {22, CubeCursor::Step::Up, 18},        {22, CubeCursor::Step::Down, 26},
        {22, CubeCursor::Step::NextPlane, 38}, {22, CubeCursor::Step::PreviousPlane, 6},
        {4, CubeCursor::Step::Right, 4},       {1, CubeCursor::Step::Left, 1},
        {2, CubeCursor::Step::Up, 2},          {15, CubeCursor::Step::Down, 15},
        {50, CubeCursor::Step::NextPlane, 50}, {3, CubeCursor::Step::PreviousPlane, 3},
        {8, CubeCursor::Step::Right, 8}, // a row's end does not run into the next row
    };
    for (const Case& c : cases) {
        // A fresh cursor for each case, so no case depends on where the last one ended.
        CubeCursor cursor;
        cursor.MoveTo(c.from);
        cursor.Move(c.step);
        EXPECT_EQ(cursor.Cell(), c.to) << c.from << " step " << static_cast<int>(c.step);
    }
    CubeCursor cursor;
    EXPECT_EQ(cursor.Cell(), 1);
    // 65 and 0 lie just outside the valid cells on either side; after both the cursor is still on
    // cell 1.
    cursor.MoveTo(65);
    cursor.MoveTo(0);
    EXPECT_EQ(cursor.Cell(), 1);
}

TEST(ThreatLines, ThreeMarksOfOnePlayerAndOneEmptyCellMakeAThreat) {
    Board board;
    for (int cell : {1, 2, 3}) {
        board.Place(cell, 1);
    }
    for (int cell : {17, 33, 49}) { // line 4 full but for cell 1, taken by player 1
        board.Place(cell, 2);
    }
    for (int cell : {22, 43, 64}) { // line 7 through cell 1 holds both players
        if (board.IsEmpty(cell)) {
            board.Place(cell, 2);
        }
    }
    // A threat is the line's number followed by the player who holds three of its cells.
    EXPECT_EQ(ThreatLines(board), (std::vector<ThreatLine>{{1, 1}}));
    board.Place(4, 2);
    EXPECT_TRUE(ThreatLines(board).empty());
    // The patterns viewer's cells are no marks.
    Board pattern;
    for (int cell : {5, 6, 7}) {
        // Three cells of the row 5 to 8 with the fourth empty would be a threat if a player owned
        // them.
        pattern.SetOwner(cell, OwnerPattern);
    }
    EXPECT_TRUE(ThreatLines(pattern).empty());
    Board two;
    // The line climbs by 13 a cell, one plane down, one row back and one column right, so 52 is
    // the empty end.
    for (int cell : {13, 26, 39}) { // line 36 (13, 26, 39, 52) for player 2
        two.Place(cell, 2);
    }
    EXPECT_EQ(ThreatLines(two), (std::vector<ThreatLine>{{36, 2}}));
}

} // namespace
} // namespace qubrixel

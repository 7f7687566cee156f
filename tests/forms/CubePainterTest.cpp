// SPDX-License-Identifier: MIT
// The cube's painting: its quick ways paint the picture its slow ones do, at the device's
// resolution.
#include "forms/CubePainter.h"
#include "forms/CubeScene.h"
#include "qt/QtDesignValues.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace qubrixel::testing {
namespace {

// Twenty moves in, every kind of ball and mark on the board.
CubeScene MidGame() {
    BoardPicture picture;
    picture.playerColor = {0, Colors::Red, Colors::Blue};
    for (int cell = 1; cell <= CellCount; ++cell) {
        picture.color[static_cast<std::size_t>(cell)] = Colors::LightGray;
        picture.raised[static_cast<std::size_t>(cell)] = true;
    }
    const int one[] = {1, 2, 3, 22, 43, 6, 11, 38, 17, 33};
    const int two[] = {64, 60, 56, 52, 27, 26, 39, 49, 13, 8};
    for (int i = 0; i < 10; ++i) {
        for (const auto& [cell, owner, color] : {std::tuple{one[i], OwnerPlayer1, Colors::Red},
                                                 {two[i], OwnerPlayer2, Colors::Blue}}) {
            const auto at = static_cast<std::size_t>(cell);
            picture.owner[at] = static_cast<std::int16_t>(owner);
            picture.color[at] = color;
            picture.raised[at] = false;
        }
    }
    picture.lastMove = 8;
    CubeScene scene = CubeScene::Of(picture, true);
    scene.cursor = 22;
    return scene;
}

QImage Frame(CubePainter& cube, const CubeScene& scene, const CubeView& view, int ratio) {
    QImage image(400 * ratio, 400 * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    cube.Paint(painter, CubeProjection(view, 400, 400), scene, 400, 400);
    painter.end();
    return image;
}

TEST(CubePainter, CopiedBallsPaintThePictureShadedAnewAtTheDevicesResolution) {
    const CubeScene scene = MidGame();
    CubePainter copies;
    CubePainter anew(CubePainter::Ways{false, true});
    CubeView view;
    for (int ratio : {1, 2}) {
        // Turning, so that copies made for one frame serve the next ones.
        for (int frame = 0; frame < 6; ++frame) {
            view.Turn(7, 3);
            const QImage quick = Frame(copies, scene, view, ratio);
            const QImage slow = Frame(anew, scene, view, ratio);
            const CubeProjection projection(view, 400, 400);
            // Where a copied ball may differ from one shaded anew: on its rim, which the copy
            // lays to the nearest device pixel, over its outline's width.
            const auto onARim = [&](int x, int y) {
                const double px = (x + 0.5) / ratio, py = (y + 0.5) / ratio;
                for (int cell = 1; cell <= CellCount; ++cell) {
                    const ProjectedCell& c = projection.Cell(cell);
                    const double off = std::hypot(px - c.centre.x, py - c.centre.y) - c.radius;
                    if (std::abs(off) <= 0.5 + 1.0 / ratio) {
                        return true;
                    }
                }
                return false;
            };
            long long total = 0;
            int offRim = 0;
            for (int y = 0; y < quick.height(); ++y) {
                for (int x = 0; x < quick.width(); ++x) {
                    const QColor a = quick.pixelColor(x, y);
                    const QColor b = slow.pixelColor(x, y);
                    const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                  std::abs(a.blue() - b.blue());
                    total += d;
                    // Off the rims, a shading at most half a device pixel off: a small step,
                    // even where the highlight changes fastest.
                    const int most =
                        std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
                    offRim += most > 40 && !onARim(x, y);
                }
            }
            const double pixels = static_cast<double>(quick.width()) * quick.height();
            EXPECT_LT(static_cast<double>(total) / pixels, 3.0) << "ratio " << ratio;
            EXPECT_EQ(offRim, 0) << "ratio " << ratio << ", frame " << frame;
            if (ratio == 2) {
                // A frame at half the resolution enlarged has each pixel twice over.
                int within = 0;
                for (int y = 0; y < quick.height(); y += 2) {
                    for (int x = 0; x + 1 < quick.width(); x += 2) {
                        within += quick.pixel(x, y) != quick.pixel(x + 1, y);
                    }
                }
                EXPECT_GT(within, 2000);
            }
        }
    }
}

} // namespace
} // namespace qubrixel::testing

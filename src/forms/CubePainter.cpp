// SPDX-License-Identifier: MIT
#include "forms/CubePainter.h"

#include "board/BoardText.h"
#include "qt/QtDesignValues.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace qubrixel {

namespace {

QPointF At(const ProjectedCell& p) {
    return {p.centre.x, p.centre.y};
}

QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// The faint outline of each plane's 4 x 4 squares, farthest plane first. A hairline of one
// device pixel, as dark in all as a line of one pixel at a scale factor of 1: a line wider
// than one device pixel is stroked as a shape, which took half of a frame at a scale of 2.
void PaintGrids(QPainter& painter, const CubeProjection& projection, double spread, bool hairline) {
    std::array<int, 4> planes{0, 1, 2, 3};
    auto planeDepth = [&](int p) { return projection.Project(0, (1.5 - p) * spread, 0).depth; };
    std::sort(planes.begin(), planes.end(),
              [&](int a, int b) { return planeDepth(a) > planeDepth(b); });
    if (hairline) {
        const qreal ratio = painter.device()->devicePixelRatioF();
        QPen pen(QColor(96, 96, 96, std::min(255, static_cast<int>(std::lround(70 * ratio)))), 0);
        pen.setCosmetic(true);
        painter.setPen(pen);
    } else {
        painter.setPen(QPen(QColor(96, 96, 96, 70), 1.0));
    }
    for (const int p : planes) {
        const double y = (1.5 - p) * spread;
        for (int k = 0; k <= 4; ++k) {
            const double at = k - 2.0;
            painter.drawLine(At(projection.Project(at, y, -2)), At(projection.Project(at, y, 2)));
            painter.drawLine(At(projection.Project(-2, y, at)), At(projection.Project(2, y, at)));
        }
    }
}

const QColor EmptyBall(150, 150, 150, 70);

// A ball of the given colour (EmptyBall for an empty cell) and radius about the centre.
void ShadeBall(QPainter& painter, QPointF centre, double r, const QColor& base) {
    if (base == EmptyBall) {
        // Light and see-through, so the cells behind stay in sight. A fill alone: an outline
        // stroke took a third of a frame.
        painter.setPen(Qt::NoPen);
        painter.setBrush(base);
        painter.drawEllipse(centre, r, r);
        return;
    }
    QRadialGradient shade(centre - QPointF(r * 0.35, r * 0.35), r * 1.3);
    // The square's own colour at the middle of the solid, lit from the upper left.
    shade.setColorAt(0, base.lighter(160));
    shade.setColorAt(0.4, base);
    shade.setColorAt(1, base.darker(150));
    painter.setPen(QPen(base.darker(200), 1.0));
    painter.setBrush(shade);
    painter.drawEllipse(centre, r, r);
}

QColor BallColor(const CubeScene& scene, int cell) {
    const auto i = static_cast<std::size_t>(cell);
    return scene.owner[i] == OwnerEmpty ? EmptyBall : ToQColor(scene.color[i]);
}

// The cell's number as its square shows it, two digits: black as on the squares, white on
// a ball too dark for it.
void PaintNumber(QPainter& painter, const ProjectedCell& p, const CubeScene& scene, int cell) {
    const auto i = static_cast<std::size_t>(cell);
    const QColor ball =
        scene.owner[i] == OwnerEmpty ? ToQColor(Colors::LightGray) : ToQColor(scene.color[i]);
    const bool light = 0.299 * ball.redF() + 0.587 * ball.greenF() + 0.114 * ball.blueF() > 0.25;
    QFont font = painter.font();
    font.setPixelSize(std::max(6, static_cast<int>(p.radius * 0.95)));
    painter.setFont(font);
    painter.setPen(light ? Qt::black : Qt::white);
    const double r = p.radius;
    painter.drawText(QRectF(p.centre.x - r, p.centre.y - r, 2 * r, 2 * r), Qt::AlignCenter,
                     QString::fromStdString(CellDigits(cell)));
}

void PaintLine(QPainter& painter, const CubeProjection& projection, int line, const QPen& pen) {
    const auto& cells = LineCells[static_cast<std::size_t>(line)];
    // From a little beyond the first cell to a little beyond the last.
    double x0, y0, z0, x1, y1, z1;
    projection.CellSpace(cells[0], x0, y0, z0);
    projection.CellSpace(cells[3], x1, y1, z1);
    constexpr double Beyond = 0.12;
    const auto from = projection.Project(x0 - (x1 - x0) * Beyond, y0 - (y1 - y0) * Beyond,
                                         z0 - (z1 - z0) * Beyond);
    const auto to = projection.Project(x1 + (x1 - x0) * Beyond, y1 + (y1 - y0) * Beyond,
                                       z1 + (z1 - z0) * Beyond);
    painter.setPen(pen);
    painter.drawLine(At(from), At(to));
}

} // namespace

CubePainter::CubePainter(Ways ways) : ways_(ways) {}

void CubePainter::PaintBall(QPainter& painter, const ProjectedCell& p, const QColor& color) {
    if (!ways_.copyBalls) {
        ShadeBall(painter, At(p), p.radius, color);
        return;
    }
    // In device pixels: the radius to a quarter pixel, the place to a whole one, so that a
    // copy is laid 1:1 over the device's pixels, never scaled.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int quarters = std::max(1, static_cast<int>(std::lround(p.radius * ratio * 4)));
    const int side = 2 * (quarters / 4 + 3);
    const std::uint64_t key = (static_cast<std::uint64_t>(color.rgba()) << 32) |
                              (static_cast<std::uint64_t>(std::lround(ratio * 16)) << 20) |
                              static_cast<std::uint64_t>(quarters);
    auto found = balls_.find(key);
    if (found == balls_.end()) {
        if (balls_.size() >= MaxBalls) {
            balls_.clear();
        }
        QImage ball(side, side, QImage::Format_ARGB32_Premultiplied);
        ball.setDevicePixelRatio(ratio);
        ball.fill(Qt::transparent);
        QPainter shade(&ball);
        shade.setRenderHint(QPainter::Antialiasing);
        const double middle = side / 2.0 / ratio;
        ShadeBall(shade, QPointF(middle, middle), quarters / 4.0 / ratio, color);
        shade.end();
        found = balls_.emplace(key, std::move(ball)).first;
    }
    const double x = std::round(p.centre.x * ratio) - side / 2;
    const double y = std::round(p.centre.y * ratio) - side / 2;
    painter.drawImage(QPointF(x / ratio, y / ratio), found->second);
}

void CubePainter::Paint(QPainter& painter, const CubeProjection& projection, const CubeScene& scene,
                        int width, int height) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(0, 0, width, height, QColor(250, 250, 246));
    PaintGrids(painter, projection, projection.View().spread, ways_.hairlineGrid);
    const double unit = projection.Focal();
    for (const ThreatLine& t : scene.threats) {
        const auto& cells = LineCells[static_cast<std::size_t>(t.line)];
        const double width0 = 0.18 * unit / projection.Cell(cells[0]).depth;
        QPen pen(WithAlpha(ToQColor(scene.playerColor[static_cast<std::size_t>(t.player)]), 60),
                 width0, Qt::SolidLine, Qt::RoundCap);
        PaintLine(painter, projection, t.line, pen);
    }

    for (const int cell : projection.DepthOrder()) {
        const ProjectedCell& p = projection.Cell(cell);
        PaintBall(painter, p, BallColor(scene, cell));
        const auto i = static_cast<std::size_t>(cell);
        if (scene.numbers) {
            PaintNumber(painter, p, scene, cell);
        }
        if (cell == scene.lastMove) {
            // Its square blinks by its bevel; the ring follows it.
            const QColor ring = scene.raised[i] ? QColor(255, 170, 0) : QColor(40, 40, 40);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(ring, std::max(1.5, p.radius * 0.18)));
            painter.drawEllipse(At(p), p.radius * 1.45, p.radius * 1.45);
        }
        if (cell == scene.cursor) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0, 0, 0, 200), 1.5, Qt::DashLine));
            const double s = p.radius * 1.3;
            painter.drawRect(QRectF(At(p) - QPointF(s, s), QSizeF(2 * s, 2 * s)));
        }
        if (cell == scene.hover) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0, 120, 215), 2.0));
            painter.drawEllipse(At(p), p.radius * 1.15, p.radius * 1.15);
        }
        if (cell == scene.hint) {
            // The move record's hint: a green ring, dashed so it never reads as a move.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0, 160, 0), std::max(2.0, p.radius * 0.2), Qt::DashLine));
            painter.drawEllipse(At(p), p.radius * 1.6, p.radius * 1.6);
        }
    }

    if (scene.wonLine != 0) {
        const auto& cells = LineCells[static_cast<std::size_t>(scene.wonLine)];
        const bool lit = scene.raised[static_cast<std::size_t>(cells[0])];
        const double barWidth = 0.22 * unit / projection.Cell(cells[0]).depth;
        QPen pen(lit ? QColor(255, 200, 0, 230) : QColor(60, 60, 60, 210), barWidth, Qt::SolidLine,
                 Qt::RoundCap);
        PaintLine(painter, projection, scene.wonLine, pen);
    }
}

} // namespace qubrixel

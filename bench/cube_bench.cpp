// SPDX-License-Identifier: MIT
// The cube window's costs: one frame of an 800 x 800 picture while it turns (every frame a
// new view, so nothing is reused), at a scale factor of 1 and 2, with a game in the middle and
// the threats shown and with the empty board; then the memory the open window adds to the real main
// window and the processor time it takes while nothing happens.
//
//   cmake --build --preset dev --target cube_bench
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build/dev/bench/cube_bench
//
// taskset keeps Qt's raster engine from spreading a frame over its thread pool: one core.
//
// The memory and idle figures are printed before the frame times. With QUBRIXEL_CUBE_PNG set
// to a file name, the mid-game frame is also saved there to be looked at.

#include "forms/Cube.h"
#include "forms/CubePainter.h"
#include "forms/CubeScene.h"
#include "forms/FormWindows.h"
#include "forms/Main.h"
#include "forms/MainWindowRig.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace {

using namespace qubrixel;

// A game twenty moves in: marks of both players, a last move, three threats.
CubeScene MidGame() {
    CubeScene s;
    s.playerColor = {0, Colors::Red, Colors::Blue};
    const int one[] = {1, 2, 3, 22, 43, 6, 11, 38, 17, 33};
    const int two[] = {64, 60, 56, 52, 27, 26, 39, 49, 13, 8};
    for (int cell = 1; cell <= CellCount; ++cell) {
        s.color[static_cast<std::size_t>(cell)] = Colors::LightGray;
        s.raised[static_cast<std::size_t>(cell)] = true;
    }
    Board board;
    for (int i = 0; i < 10; ++i) {
        board.Place(one[i], 1);
        board.Place(two[i], 2);
        s.color[static_cast<std::size_t>(one[i])] = Colors::Red;
        s.color[static_cast<std::size_t>(two[i])] = Colors::Blue;
        s.raised[static_cast<std::size_t>(one[i])] = false;
        s.raised[static_cast<std::size_t>(two[i])] = false;
    }
    s.owner = board.CellOwner;
    s.threats = ThreatLines(board);
    s.lastMove = 8;
    s.cursor = 22;
    s.hover = 41;
    return s;
}

CubeScene Empty() {
    CubeScene s;
    s.playerColor = {0, Colors::Red, Colors::Blue};
    for (int cell = 1; cell <= CellCount; ++cell) {
        s.color[static_cast<std::size_t>(cell)] = Colors::LightGray;
        s.raised[static_cast<std::size_t>(cell)] = true;
    }
    s.cursor = 1;
    return s;
}

void Frame(benchmark::State& state) {
    const int ratio = static_cast<int>(state.range(0));
    QImage image(800 * ratio, 800 * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    CubeScene scene = state.range(1) != 0 ? MidGame() : Empty();
    scene.numbers = state.range(3) != 0;
    CubeView view;
    const bool quick = state.range(2) != 0;
    CubePainter cube(CubePainter::Ways{quick, quick});
    for (auto _ : state) {
        view.Turn(1.5, 0.5);
        const CubeProjection projection(view, 800, 800);
        QPainter painter(&image);
        cube.Paint(painter, projection, scene, 800, 800);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["threats"] = static_cast<double>(scene.threats.size());
}
// Arguments: the scale factor; 1 for the game twenty moves in, 0 for the empty board; 1 for
// the painter's quick ways (copies of its shaded balls, hairline grids), 0 for its slow ones,
// as it painted before them; 1 with the cells' numbers on the balls.
BENCHMARK(Frame)
    ->ArgsProduct({{1, 2}, {1, 0}, {1, 0}, {0}})
    ->Args({1, 1, 1, 1})
    ->Args({2, 1, 1, 1})
    ->ArgNames({"scale", "game", "quick", "numbers"})
    ->Unit(benchmark::kMillisecond);

// The floor under any frame: filling the same image once. On a shared machine the absolute
// times move with the load; the ratio of a frame to this, in one run, moves far less.
void Clear(benchmark::State& state) {
    const int ratio = static_cast<int>(state.range(0));
    QImage image(800 * ratio, 800 * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(0, 0, 800, 800, QColor(250, 250, 246));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(Clear)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Runs the real event loop for the given wall-clock seconds; returns the processor seconds.
double IdleFor(double seconds) {
    const double before = ProcessSeconds();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    return ProcessSeconds() - before;
}

void Settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
    }
}

void MeasureTheOpenWindow() {
    testing::MainWindowServices services;
    testing::NoPrinter printer;
    FormWindows windows{printer, services.boxes, services.module};
    auto form = std::make_unique<TForm1>(services.Services(windows));
    windows.Attach(form->Game());
    form->show();
    Settle();
    const double idleWithout = IdleFor(2.0);
    const long before = ResidentKiB();
    windows.ShowCube();
    Settle();
    // A few turned frames, as a user looking around would paint.
    for (int i = 0; i < 10; ++i) {
        windows.CubeWindow()->imageCube->View.Turn(5, 2);
        windows.CubeWindow()->imageCube->repaint();
    }
    Settle();
    const long after = ResidentKiB();
    const double idleWith = IdleFor(2.0);
    std::printf("memory added by the open cube window: %.2f MiB (resident %ld -> %ld KiB)\n",
                static_cast<double>(after - before) / 1024.0, before, after);
    std::printf("idle processor time over 2 s: %.4f s without the window, %.4f s with it "
                "(%.3f %% of a core)\n",
                idleWithout, idleWith, idleWith / 2.0 * 100);
    windows.Detach();
    form.reset();
}

} // namespace

void SaveFrame(const char* path) {
    QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
    CubeScene scene = MidGame();
    scene.wonLine = 1;
    QPainter painter(&image);
    CubePainter().Paint(painter, CubeProjection(CubeView{}, 800, 800), scene, 800, 800);
    painter.end();
    image.save(QString::fromLocal8Bit(path));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const char* png = std::getenv("QUBRIXEL_CUBE_PNG")) {
        SaveFrame(png);
    }
    MeasureTheOpenWindow();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

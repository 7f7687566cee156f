// SPDX-License-Identifier: MIT
// How much processor time a real Pause costs: runs Pause(seconds) over the real message pump
// with the game's 500 ms timer ticking, and prints wall-clock and CPU seconds.
// Usage: qubrixel-pause-cpu [seconds]   (default 3)
#include "game/TimeBase.h"
#include "qt/QtMessagePump.h"
#include "qt/QtTimeSource.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv) {
    using namespace qubrixel;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 3;

    QtTimeSource clock;
    QtMessagePump pump;
    TimeBase time(clock, pump);
    int ticks = 0;
    auto timer = pump.CreateTimer(500, [&] { ++ticks; });
    timer->SetEnabled(true);

    const double cpuBefore = CpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    time.Pause(seconds);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
    const double cpu = CpuSeconds() - cpuBefore;

    std::printf("Pause(%d): wall %.3f s, cpu %.4f s (%.2f%% of a core), %d timer ticks\n", seconds,
                wall.count(), cpu, 100.0 * cpu / wall.count(), ticks);
    return 0;
}

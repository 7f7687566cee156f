// SPDX-License-Identifier: MIT
// How long the program takes to put its window on screen, against a bare Qt window with a
// menu, both started alternately on one X server of its own (Xvfb) in one run. A start ends
// at the first map of a top-level window; the process is then ended.
//
//   startup_bench <qubrixel> <startup_bare> [runs]
//
// The program runs from a copy in a temporary directory (with the perfect opener's book when
// one lies beside it) whose settings file an unmeasured first start has written, so every
// measured start is an ordinary one.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& text) {
    std::fprintf(stderr, "startup_bench: %s\n", text.c_str());
    std::exit(1);
}

// Xvfb on a free display it reports itself.
pid_t StartXServer(std::string& display) {
    int fds[2];
    if (::pipe(fds) != 0) {
        Fail("no pipe");
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                 "-nolisten", "tcp", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    ::close(fds[0]);
    if (number.empty()) {
        Fail("Xvfb did not start (is it installed?)");
    }
    display = ":" + number;
    return pid;
}

pid_t Start(const fs::path& program, const fs::path& directory) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(directory.c_str()) != 0) {
            std::_Exit(127);
        }
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    return pid;
}

// Milliseconds from the start until a top-level window of the new process is mapped.
double TimeToWindow(Display* x, const fs::path& program, const fs::path& directory) {
    // Events of earlier starts are gone before the clock starts.
    XSync(x, True);
    const auto start = Clock::now();
    const pid_t pid = Start(program, directory);
    double elapsed = -1;
    const int fd = ConnectionNumber(x);
    while (elapsed < 0) {
        while (XPending(x) > 0) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }
        if (elapsed >= 0) {
            break;
        }
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 10000) <= 0) {
            ::kill(pid, SIGKILL);
            Fail(program.string() + " showed no window within 10 s");
        }
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench <qubrixel> <startup_bare> [runs]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    char pattern[] = "/tmp/qubrixel-startup-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        Fail("no temporary directory");
    }
    const fs::path work = pattern;
    const fs::path ours = work / "qubrixel";
    fs::copy_file(argv[1], ours);
    // The perfect opener's book goes with it, so its reading after the first show is timed too.
    if (const fs::path book = fs::path(argv[1]).parent_path() / "perfect.book"; fs::exists(book)) {
        fs::copy_file(book, work / "perfect.book");
    }
    const fs::path bare = fs::absolute(argv[2]);
    fs::create_directory(work / "runtime");
    fs::permissions(work / "runtime", fs::perms::owner_all);

    std::string display;
    const pid_t server = StartXServer(display);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::unsetenv("QT_QPA_PLATFORMTHEME");
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) {
        Fail("cannot open display " + display);
    }
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);

    // Unmeasured: the first start writes the settings file (and its box opens), and both
    // programs' files come into the page cache.
    TimeToWindow(x, ours, work);
    TimeToWindow(x, bare, work);

    std::vector<double> oursMs;
    std::vector<double> bareMs;
    for (int i = 0; i < runs; ++i) {
        bareMs.push_back(TimeToWindow(x, bare, work));
        oursMs.push_back(TimeToWindow(x, ours, work));
    }
    XCloseDisplay(x);
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    fs::remove_all(work);

    std::printf("window on screen, medians of %d starts each:\n", runs);
    std::printf("  bare Qt window with a menu  %7.1f ms\n", Median(bareMs));
    std::printf("  qubrixel                    %7.1f ms\n", Median(oursMs));
    std::printf("  ratio                       %7.2f\n", Median(oursMs) / Median(bareMs));
    return 0;
}

// SPDX-License-Identifier: MIT
// The settings file at 12 MB: a mode switch (the load of one section) and a save, through the
// real profile writer on disk, next to the same work done one key at a time (one read or one
// rewrite of the whole file per key, as a reader without a section read does it). Then the
// load at start-up from a file whose three sections are followed by 2 GB of NULs (a hole),
// which the reader's bound keeps to a few milliseconds.
//
//   cmake --build --preset dev --target settings_bench
//   build/dev/bench/settings_bench [--benchmark_filter=...]
//
// QUBRIXEL_BENCH_DIR chooses where the file is made (default: the system's temporary
// directory); a disk-backed directory shows what the fsync of every rewrite costs.

#include "platform/MessageBoxes.h"
#include "platform/ModulePath.h"
#include "qt/IniProfile.h"
#include "settings/SettingsFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace qubrixel;
namespace fs = std::filesystem;

class NoBoxes : public MessageBoxes {
public:
    void Error(const std::string&) override {}
    bool Confirm(const std::string&) override { return true; }
    void Message(const std::string&) override {}
};

class BenchModule : public ModulePath {
public:
    explicit BenchModule(std::string file) : file_(std::move(file)) {}
    std::string FileName() const override { return file_; }

private:
    std::string file_;
};

// A settings file of about 12 MB: a long section of notes kept by hand in front of the three
// sections of the program, so every section is found only after the whole of it.
struct BigFile {
    BigFile() {
        const char* base = std::getenv("QUBRIXEL_BENCH_DIR");
        dir = fs::path(base != nullptr ? base : fs::temp_directory_path().string()) /
              ("qubrixel-settings-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        module = std::make_unique<BenchModule>((dir / "qubrixel").string());
        ini = (dir / "qubrixel.INI").string();
        {
            std::ofstream out(ini, std::ios::binary);
            out << "[NOTES]\n";
            char line[96];
            for (int i = 0; out.tellp() < 12 * 1000 * 1000; ++i) {
                std::snprintf(line, sizeof line,
                              "GAME%07d=COMP #1 against COMP #2, levels 7 and 12, 31 moves\n", i);
                out << line;
            }
            out << "\n";
        }
        IniProfile profile;
        NoBoxes boxes;
        SettingsFile settings(profile, boxes, *module);
        for (int mode = 0; mode <= 2; ++mode) {
            settings.Parameters.PlayerName[1] = DefaultPlayerName(mode, 1);
            settings.Parameters.PlayerName[2] = DefaultPlayerName(mode, 2);
            settings.SaveModeParameters(mode);
        }
        bytes = fs::file_size(ini);
    }
    ~BigFile() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    std::unique_ptr<BenchModule> module;
    std::string ini;
    std::uintmax_t bytes = 0;
};

// The three sections of the program, then a hole of NULs up to 2 GB.
struct HugeSparseFile {
    HugeSparseFile() {
        const char* base = std::getenv("QUBRIXEL_BENCH_DIR");
        dir = fs::path(base != nullptr ? base : fs::temp_directory_path().string()) /
              ("qubrixel-settings-sparse-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        module = std::make_unique<BenchModule>((dir / "qubrixel").string());
        IniProfile profile;
        NoBoxes boxes;
        SettingsFile settings(profile, boxes, *module);
        settings.SelectModeParameters(1);
        fs::resize_file(dir / "qubrixel.INI", std::uintmax_t{2} << 30);
    }
    ~HugeSparseFile() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    std::unique_ptr<BenchModule> module;
};

BigFile& File() {
    static BigFile file;
    return file;
}

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = {
        "1NAME",         "1TIMELIMIT",      "1COLORFONT",      "1COLORBACK",  "1SOUNDMOVE",
        "1SOUNDFORCE",   "1SOUNDTIME",      "1SOUNDFORFEIT",   "2NAME",       "2TIMELIMIT",
        "2COLORFONT",    "2COLORBACK",      "2SOUNDMOVE",      "2SOUNDFORCE", "2SOUNDTIME",
        "2SOUNDFORFEIT", "SOUNDBEEP",       "SOUNDMEDIA",      "SCREENDELAY", "SOUNDINTRO",
        "SOUNDDRAW",     "STATUSCOLORFONT", "STATUSCOLORBACK", "DELAYMOVES",  "DELAYGAMES"};
    return keys;
}

void Label(benchmark::State& state) {
    state.SetLabel(std::to_string(File().bytes / 1000) + " kB");
}

// What a mode switch costs: the existence test and the load of the mode's section.
void BM_SelectMode(benchmark::State& state) {
    BigFile& file = File();
    IniProfile profile;
    NoBoxes boxes;
    SettingsFile settings(profile, boxes, *file.module);
    for (auto _ : state) {
        settings.SelectModeParameters(1);
        benchmark::DoNotOptimize(settings.Parameters.PlayerName[1].data());
    }
    Label(state);
}

// The same load, one read of the file per key.
void BM_SelectModeKeyByKey(benchmark::State& state) {
    BigFile& file = File();
    IniProfile profile;
    for (auto _ : state) {
        benchmark::DoNotOptimize(profile.FileExists(file.ini));
        for (const auto& key : Keys()) {
            auto value = profile.ReadString(file.ini, "HUMAN_VS_COMP", key, "");
            benchmark::DoNotOptimize(value.data());
        }
    }
    Label(state);
}

// The OK of the Parameters dialog: the mode's section written back.
void BM_SaveMode(benchmark::State& state) {
    BigFile& file = File();
    IniProfile profile;
    NoBoxes boxes;
    SettingsFile settings(profile, boxes, *file.module);
    settings.LoadModeParameters(1);
    for (auto _ : state) {
        if (!settings.SaveModeParameters(1)) {
            state.SkipWithError("save failed");
        }
    }
    Label(state);
}

// The same save, one rewrite of the file per key.
void BM_SaveModeKeyByKey(benchmark::State& state) {
    BigFile& file = File();
    IniProfile profile;
    for (auto _ : state) {
        for (std::size_t k = 0; k + 2 < Keys().size(); ++k) {
            if (!profile.WriteString(file.ini, "HUMAN_VS_COMP", Keys()[k], "0")) {
                state.SkipWithError("write failed");
            }
        }
    }
    Label(state);
}

// The first mode selection at start-up with a 2 GB settings file.
void BM_SelectModeHugeSparse(benchmark::State& state) {
    static HugeSparseFile file;
    IniProfile profile;
    NoBoxes boxes;
    SettingsFile settings(profile, boxes, *file.module);
    for (auto _ : state) {
        settings.SelectModeParameters(1);
        benchmark::DoNotOptimize(settings.Parameters.PlayerName[1].data());
    }
    if (settings.Parameters.PlayerName[1] != "HUMAN") {
        state.SkipWithError("the section was not read");
    }
    state.SetLabel("2 GB, sparse");
}

BENCHMARK(BM_SelectMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectModeHugeSparse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectModeKeyByKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveModeKeyByKey)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();

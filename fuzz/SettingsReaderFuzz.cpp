// SPDX-License-Identifier: MIT
// The settings file as any bytes at all: every mode's section loads, writes back, and loads
// again to the same values, and a save of one mode leaves what the others load unchanged.
#include "platform/MessageBoxes.h"
#include "platform/ModulePath.h"
#include "qt/IniProfile.h"
#include "settings/SettingsFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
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

// Answers in place of a user so that no input can stall the run: errors are collected, questions
// get a yes and messages are dropped.
class NoBoxes : public MessageBoxes {
public:
    void Error(const std::string& text) override { errors.push_back(text); }
    bool Confirm(const std::string&) override { return true; }
    void Message(const std::string&) override {}
    std::vector<std::string> errors;
};

// Gives SettingsFile a program path inside the scratch directory, next to the qubrixel.INI that
// the target fills. The program file itself is not created.
class FuzzModule : public ModulePath {
public:
    explicit FuzzModule(std::string file) : file_(std::move(file)) {}
    std::string FileName() const override { return file_; }

private:
    std::string file_;
};

// One directory for the whole run, in memory where the system offers it.
struct Place {
    Place() {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        dir = base / ("qubrixel-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        module = std::make_unique<FuzzModule>((dir / "qubrixel").string());
        ini = (dir / "qubrixel.INI").string();
    }
    ~Place() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::unique_ptr<FuzzModule> module;
    std::string ini;
};

// Built on the first call and shared by later inputs. An abort skips its destructor, so the
// settings file of a failing input stays on disk.
Place& ThePlace() {
    static Place place;
    return place;
}

// The list of what a save and a load must preserve. A field added to ModeParameters has to be
// added here too, or its loss goes unnoticed.
bool Same(const ModeParameters& a, const ModeParameters& b) {
    return a.PlayerName == b.PlayerName && a.TimeLimit == b.TimeLimit &&
           a.ColorFont == b.ColorFont && a.ColorBack == b.ColorBack &&
           a.StatusColorFont == b.StatusColorFont && a.StatusColorBack == b.StatusColorBack &&
           a.SoundBeep == b.SoundBeep && a.SoundMedia == b.SoundMedia &&
           a.ScreenDelay == b.ScreenDelay && a.DelayMoves == b.DelayMoves &&
           a.DelayGames == b.DelayGames && a.SoundFile == b.SoundFile;
}

void Print(const char* what, const ModeParameters& m) {
    std::fprintf(stderr, "%s:", what);
    for (int p = 1; p <= 2; ++p) {
        std::fprintf(stderr, " [%s|%d|%s|%s]", m.PlayerName[p].c_str(), m.TimeLimit[p],
                     m.ColorFont[p].c_str(), m.ColorBack[p].c_str());
    }
    std::fprintf(stderr, " status [%s|%s] flags %d%d delays %d %d %d\n", m.StatusColorFont.c_str(),
                 m.StatusColorBack.c_str(), m.SoundBeep, m.SoundMedia, m.ScreenDelay, m.DelayMoves,
                 m.DelayGames);
    for (const auto& sound : m.SoundFile) {
        std::fprintf(stderr, "  sound [%s]\n", sound.c_str());
    }
}

// The mode given is the one whose values differ, which need not be the one just saved.
[[noreturn]] void Fail(const char* what, int mode, const ModeParameters& expected,
                       const ModeParameters& got) {
    std::fprintf(stderr, "%s (mode %d)\n", what, mode);
    Print("expected", expected);
    Print("got", got);
    std::abort();
}

// Each load replaces settings.Parameters, so every mode is copied out before the next one is read.
// Afterwards Parameters holds the values of mode 2.
std::array<ModeParameters, 3> LoadAll(SettingsFile& settings) {
    std::array<ModeParameters, 3> all;
    for (int mode = 0; mode <= 2; ++mode) {
        settings.LoadModeParameters(mode);
        all[static_cast<std::size_t>(mode)] = settings.Parameters;
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Place& place = ThePlace();
    {
        std::ofstream out(place.ini, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    IniProfile profile;
    NoBoxes boxes;
    SettingsFile settings(profile, boxes, *place.module);
    // The baseline is what the reader made of the bytes, not the bytes themselves: malformed input
    // may load as anything, as long as it stays stable from here on.
    const auto loaded = LoadAll(settings);
    for (int mode = 0; mode <= 2; ++mode) {
        const auto& before = loaded[static_cast<std::size_t>(mode)];
        // LoadAll left mode 2 in Parameters; without this line its values would be saved into
        // every section.
        settings.Parameters = before;
        // Values that came out of a load must be storable, so a refused save is a failure here.
        if (!settings.SaveModeParametersReporting(mode)) {
            Print("values", before);
            std::fprintf(stderr, "values read from mode %d could not be written back\n", mode);
            std::abort();
        }
        // The saves add up in one file, and all three modes are reloaded after each. A drift
        // therefore shows right after the save that caused it: if saving mode 1 alters mode 0, the
        // pass with other = 0 reports it.
        const auto again = LoadAll(settings);
        for (int other = 0; other <= 2; ++other) {
            const auto& expected = loaded[static_cast<std::size_t>(other)];
            const auto& got = again[static_cast<std::size_t>(other)];
            if (!Same(expected, got)) {
                Fail(other == mode ? "load, save, load changed the values"
                                   : "a save changed another mode's values",
                     other, expected, got);
            }
        }
    }
    return 0;
}

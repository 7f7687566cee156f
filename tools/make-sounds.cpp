// SPDX-License-Identifier: MIT
// Writes the program's own sounds into a directory, so the Multimedia files dialog has
// something to offer: a short wave file for moves and two Standard MIDI Files, a tune for
// the introduction and a jingle for a win. Everything is computed here; no sample is copied.
//
//   qubrixel-make-sounds <directory>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutLittle(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PutBig(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PutText(Bytes& out, const char* text) {
    for (; *text != '\0'; ++text) {
        out.push_back(static_cast<std::uint8_t>(*text));
    }
}

// Mono 16-bit PCM at 22050 Hz.
Bytes Wave(const std::vector<std::int16_t>& samples) {
    constexpr std::uint32_t rate = 22050;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    Bytes out;
    PutText(out, "RIFF");
    PutLittle(out, 36 + dataBytes, 4);
    PutText(out, "WAVEfmt ");
    PutLittle(out, 16, 4);       // fmt chunk size
    PutLittle(out, 1, 2);        // PCM
    PutLittle(out, 1, 2);        // channels
    PutLittle(out, rate, 4);     // frames per second
    PutLittle(out, rate * 2, 4); // bytes per second
    PutLittle(out, 2, 2);        // bytes per frame
    PutLittle(out, 16, 2);       // bits per sample
    PutText(out, "data");
    PutLittle(out, dataBytes, 4);
    for (const std::int16_t s : samples) {
        PutLittle(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

// A soft wooden knock: two falling partials with a fast decay.
std::vector<std::int16_t> MoveKnock() {
    constexpr double rate = 22050.0;
    constexpr double seconds = 0.15;
    std::vector<std::int16_t> samples;
    for (int i = 0; i < static_cast<int>(rate * seconds); ++i) {
        const double t = i / rate;
        const double envelope = std::exp(-t * 40.0) * std::min(1.0, t * 2000.0);
        const double tone = 0.7 * std::sin(2 * std::numbers::pi * (660.0 - 800.0 * t) * t) +
                            0.3 * std::sin(2 * std::numbers::pi * 1320.0 * t);
        samples.push_back(static_cast<std::int16_t>(20000.0 * envelope * tone));
    }
    return samples;
}

void PutVariable(Bytes& out, std::uint32_t value) {
    Bytes groups{static_cast<std::uint8_t>(value & 0x7f)};
    while ((value >>= 7) != 0) {
        groups.insert(groups.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7f)));
    }
    out.insert(out.end(), groups.begin(), groups.end());
}

struct Note {
    int key;      // MIDI key, 60 = middle C; 0 = rest
    int eighths;  // length in eighth notes
    int chord[2]; // further keys sounding with it, 0 = none
};

// A format 0 file of one melody at 120 beats a minute on one instrument.
Bytes Midi(int program, const std::vector<Note>& notes) {
    constexpr std::uint32_t ticksPerQuarter = 480;
    Bytes track;
    PutVariable(track, 0);
    track.insert(track.end(), {0xff, 0x51, 0x03, 0x07, 0xa1, 0x20}); // 500000 us a quarter
    PutVariable(track, 0);
    track.insert(track.end(), {0xc0, static_cast<std::uint8_t>(program)});
    std::uint32_t wait = 0;
    for (const Note& note : notes) {
        const std::uint32_t length = ticksPerQuarter / 2 * static_cast<std::uint32_t>(note.eighths);
        if (note.key == 0) {
            wait += length;
            continue;
        }
        std::vector<int> keys{note.key};
        for (const int k : note.chord) {
            if (k != 0) {
                keys.push_back(k);
            }
        }
        for (const int k : keys) {
            PutVariable(track, wait);
            wait = 0;
            track.insert(track.end(), {0x90, static_cast<std::uint8_t>(k), 96});
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            PutVariable(track, i == 0 ? length : 0);
            track.insert(track.end(), {0x80, static_cast<std::uint8_t>(keys[i]), 64});
        }
    }
    PutVariable(track, wait);
    track.insert(track.end(), {0xff, 0x2f, 0x00});

    Bytes out;
    PutText(out, "MThd");
    PutBig(out, 6, 4);
    PutBig(out, 0, 2); // format 0
    PutBig(out, 1, 2); // one track
    PutBig(out, ticksPerQuarter, 2);
    PutText(out, "MTrk");
    PutBig(out, static_cast<std::uint32_t>(track.size()), 4);
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

// Written beside the final name and renamed over it, so no half-written file is ever left.
bool Write(const std::filesystem::path& file, const Bytes& bytes) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "qubrixel-make-sounds: cannot write %s\n",
                         temporary.string().c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::fprintf(stderr, "qubrixel-make-sounds: cannot write %s: %s\n", file.string().c_str(),
                     error.message().c_str());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qubrixel-make-sounds <directory>\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::fprintf(stderr, "qubrixel-make-sounds: cannot make %s: %s\n", argv[1],
                     error.message().c_str());
        return 1;
    }
    // Introduction: a rising call and its answer on a vibraphone (program 11), about 3 s.
    const Bytes intro = Midi(11, {{60, 1, {}},
                                  {64, 1, {}},
                                  {67, 1, {}},
                                  {72, 2, {}},
                                  {67, 1, {}},
                                  {72, 1, {}},
                                  {76, 2, {}},
                                  {74, 1, {}},
                                  {71, 1, {}},
                                  {67, 1, {}},
                                  {72, 3, {64, 67}}});
    // Win: a short fanfare on a trumpet (program 56), about 1.5 s.
    const Bytes win = Midi(56, {{67, 1, {}}, {67, 1, {}}, {67, 1, {}}, {72, 3, {64, 0}}});
    const bool written = Write(directory / "move.wav", Wave(MoveKnock())) &&
                         Write(directory / "intro.mid", intro) && Write(directory / "win.mid", win);
    return written ? 0 : 1;
}

// SPDX-License-Identifier: MIT
#include "qt/MidiLength.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

using Bytes = std::string;

// Builds small MIDI files byte by byte and checks the playing time worked out from them, or that
// none is given when the bytes are malformed. Big writes a number with its highest byte first, as
// MIDI files store them; Header and Track use it to frame chunks, and the tests join these with
// event bytes. Since lengths are computed from the contents, a file is broken only where a test
// breaks it on purpose.
Bytes Big(std::uint32_t value, int count) {
    Bytes out;
    for (int i = count - 1; i >= 0; --i) {
        out += static_cast<char>(value >> (8 * i) & 0xff);
    }
    return out;
}

// The 6 is the size of what follows: three numbers of two bytes each.
Bytes Header(int format, int tracks, std::uint32_t division) {
    return "MThd" + Big(6, 4) + Big(static_cast<std::uint32_t>(format), 2) +
           Big(static_cast<std::uint32_t>(tracks), 2) + Big(division, 2);
}

Bytes Track(const Bytes& events) {
    return "MTrk" + Big(static_cast<std::uint32_t>(events.size()), 4) + events;
}

// The length is given because the text ends in a zero byte, which a plain literal would drop.
const Bytes EndOfTrack = Bytes("\xff\x2f\x00", 3);
// 480 ticks are one quarter; at the default 500000 us a quarter, half a second.
const Bytes Quarter = "\x83\x60"; // 480 as a variable-length number

TEST(MidiLength, TheLastEventOfTheLongestTrackAtTheTemposOfTheFile) {
    // A note on at once, then its end 480 ticks later. Each event needs a delta time before it, so
    // whoever appends another event puts '\0' or Quarter first.
    const Bytes note = Bytes("\x00\x90\x3c\x60", 4) + Quarter + Bytes("\x80\x3c\x40", 3);
    // In the tempo case the first quarter lasts 0.5 s and the second, at 0x03d090 = 250000 us,
    // 0.25 s, which makes 0.75. In the SMPTE case the division's high byte 0xe7 is -25 and the low
    // byte 0x28 is 40, so 1000 ticks make a second and 480 last 0.48, with no tempo involved.
    const struct {
        const char* what;
        Bytes file;
        double seconds;
    } cases[] = {
        {"one quarter at the default tempo", Header(0, 1, 480) + Track(note + '\0' + EndOfTrack),
         0.5},
        {"a rest before the end counts", Header(0, 1, 480) + Track(note + Quarter + EndOfTrack),
         1.0},
        {"running status",
         Header(0, 1, 480) + Track(Bytes("\x00\x90\x3c\x60", 4) + Quarter + Bytes("\x3c\x00", 2) +
                                   Quarter + Bytes("\x3e\x00", 2) + '\0' + EndOfTrack),
         1.0},
        {"a tempo of 250000 us after the first quarter",
         Header(0, 1, 480) + Track(Quarter + Bytes("\xff\x51\x03\x03\xd0\x90", 6) + Quarter +
                                   Bytes("\xc0\x05", 2) + '\0' + EndOfTrack),
         0.75},
        {"format 1: the tempo track and a longer second track",
         Header(1, 2, 480) + Track(Bytes("\x00\xff\x51\x03\x0f\x42\x40", 7) + '\0' + EndOfTrack) +
             Track(note + Quarter + Bytes("\xf0\x01\xf7", 3) + '\0' + EndOfTrack),
         2.0}, // two quarters of a second each
        {"SMPTE: 25 frames of 40 ticks", Header(0, 1, 0xe728) + Track("\x83\x60" + EndOfTrack),
         0.48},
        {"a chunk of another kind is skipped",
         Header(0, 1, 480) + "XFIH" + Big(2, 4) + "ab" + Track(note + '\0' + EndOfTrack), 0.5},
    };
    for (const auto& c : cases) {
        const auto seconds = MidiFileSeconds(c.file);
        ASSERT_TRUE(seconds.has_value()) << c.what;
        EXPECT_NEAR(*seconds, c.seconds, 1e-9) << c.what;
    }

    const Bytes smf = Header(0, 1, 480) + Track(note + '\0' + EndOfTrack);
    // RIFF stores its sizes lowest byte first, the reverse of Big.
    Bytes little(4, '\0');
    for (int i = 0; i < 4; ++i) {
        little[static_cast<std::size_t>(i)] = static_cast<char>(smf.size() >> (8 * i) & 0xff);
    }
    // The outer size stays zero and the file is still accepted; only the data chunk's size is
    // filled in.
    const Bytes rmi = "RIFF" + Bytes(4, '\0') + "RMID" + "data" + little + smf;
    EXPECT_EQ(MidiFileSeconds(rmi), std::optional(0.5));
}

TEST(MidiLength, WhatIsNoMidiFileHasNoLength) {
    const Bytes note = Bytes("\x00\x90\x3c\x60", 4) + Quarter + Bytes("\x80\x3c\x40", 3);
    const Bytes good = Header(0, 1, 480) + Track(note + '\0' + EndOfTrack);
    // Most of these vary the valid file by one fault. The overlong delta has a fifth byte where a
    // variable-length number may have four at most.
    for (const Bytes& bad : {
             Bytes(), Bytes("RIFF\0\0\0\0WAVEfmt ", 16),
             good.substr(0, good.size() - 2),                             // cut short
             Header(0, 1, 480) + Track(Bytes("\x00\x3c\x60", 3)),         // data without status
             Header(0, 1, 0) + Track(note + '\0' + EndOfTrack),           // no division
             Header(0, 1, 480) + Track(Bytes("\x00\xf3\x01", 3)),         // a live-only message
             Header(0, 1, 480) + Track(Bytes("\xff\xff\xff\xff\x7f", 5)), // a delta too long
             Header(0, 1, 480),                                           // no track
         }) {
        EXPECT_EQ(MidiFileSeconds(bad), std::nullopt) << ::testing::PrintToString(bad);
    }
}

TEST(MidiLength, OurOwnTunesLastAsWritten) {
    const std::string dir = QUBRIXEL_SOUNDS_DIR;
    // Compared without a tolerance, which works because 3.75 and 1.5 are exact in binary.
    EXPECT_EQ(MidiFileSeconds(testing::FileBytes(dir + "/intro.mid")), std::optional(3.75));
    EXPECT_EQ(MidiFileSeconds(testing::FileBytes(dir + "/win.mid")), std::optional(1.5));
}

} // namespace
} // namespace qubrixel

// SPDX-License-Identifier: MIT
#include "qt/MidiLength.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qubrixel {
namespace {

// Reads big-endian numbers and variable-length quantities; any read past the end fails.
class Reader {
public:
    // Positions count from the start of bytes, not from at. The caller must ensure at <= end <=
    // bytes.size(), because reads are checked against end alone.
    Reader(std::string_view bytes, std::size_t at, std::size_t end)
        : bytes_(bytes), at_(at), end_(end) {}

    // A failure sticks: later reads still return but do not clear it, so a caller can make several
    // reads and check once.
    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ >= end_; }
    std::size_t At() const { return at_; }

    std::uint32_t Byte() {
        if (at_ >= end_) {
            ok_ = false;
            return 0;
        }
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    // The first byte is the most significant: 01 E0 gives 1 * 256 + 224 = 480. Up to four bytes
    // fit the result.
    std::uint32_t Big(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = value << 8 | Byte();
        }
        return value;
    }
    // At most four bytes, as the format allows.
    std::uint32_t Variable() {
        // Each byte adds seven bits, and a set high bit means another follows: 81 48 gives 1 * 128
        // + 72 = 200.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t b = Byte();
            value = value << 7 | (b & 0x7f);
            if ((b & 0x80) == 0) {
                return value;
            }
        }
        // The fourth byte still announced another one.
        ok_ = false;
        return 0;
    }
    void Skip(std::uint32_t count) {
        // Comparing with what is left avoids an overflow in at_ + count. On failure the position
        // moves to the end, so loops that wait for AtEnd stop.
        if (count > end_ - at_) {
            ok_ = false;
            at_ = end_;
            return;
        }
        at_ += count;
    }
    bool Text(std::string_view text) {
        for (const char c : text) {
            if (Byte() != static_cast<unsigned char>(c)) {
                ok_ = false;
            }
        }
        return ok_;
    }

private:
    std::string_view bytes_;
    std::size_t at_;
    std::size_t end_;
    bool ok_ = true;
};

// Ticks count from the start of the track. Changes from every track go into one list, which
// MidiFileSeconds sorts.
struct TempoChange {
    std::uint64_t tick;
    std::uint32_t microsecondsPerQuarter;
};

// The tick of the track's last event; its tempo changes are added to tempos.
std::optional<std::uint64_t> TrackEnd(Reader& track, std::vector<TempoChange>& tempos) {
    std::uint64_t tick = 0;
    std::uint32_t running = 0;
    while (!track.AtEnd()) {
        // Events store the distance from the one before, so the sum is the absolute tick.
        tick += track.Variable();
        std::uint32_t status = track.Byte();
        bool haveFirstData = false;
        // A byte below 0x80 is already the first data byte of an event that reuses the last
        // channel status.
        if (status < 0x80) {
            if (running == 0) {
                return std::nullopt; // data without a status
            }
            haveFirstData = true;
            status = running;
        }
        if (status == 0xff) {
            const std::uint32_t type = track.Byte();
            const std::uint32_t length = track.Variable();
            // The three bytes are microseconds per quarter note: 07 A1 20 is 500000, or 120 beats
            // a minute.
            if (type == 0x51 && length == 3) {
                tempos.push_back({tick, track.Big(3)});
            } else {
                track.Skip(length);
            }
            // End of track: whatever follows in the chunk is ignored.
            if (type == 0x2f) {
                break;
            }
        } else if (status == 0xf0 || status == 0xf7) {
            track.Skip(track.Variable());
            // A system exclusive event ends the reuse of the channel status, so the next event
            // must bring its own.
            running = 0;
        } else if (status >= 0xf0) {
            return std::nullopt; // no other system message belongs in a file
        } else {
            running = status;
            const std::uint32_t kind = status & 0xf0;
            // Kinds 0xC0 and 0xD0 have one data byte, the other channel messages two. The byte
            // already read as a would-be status is taken off below.
            const std::uint32_t data = kind == 0xc0 || kind == 0xd0 ? 1 : 2;
            track.Skip(data - (haveFirstData ? 1 : 0));
        }
        if (!track.Ok()) {
            return std::nullopt;
        }
    }
    // A track that stops without an end-of-track event still counts, up to its last event.
    return track.Ok() ? std::optional(tick) : std::nullopt;
}

} // namespace

std::optional<double> MidiFileSeconds(std::string_view bytes) {
    // A RIFF MIDI file (.RMI) holds the standard file as its "data" chunk.
    if (bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "RMID") {
        std::size_t at = 12;
        while (at + 8 <= bytes.size()) {
            std::uint32_t length = 0;
            for (int i = 3; i >= 0; --i) {
                // RIFF lengths are little-endian, unlike those of the MIDI file, so the loop
                // starts at the last byte: 2C 01 00 00 is 300.
                length = length << 8 | static_cast<unsigned char>(bytes[at + 4 + i]);
            }
            if (bytes.substr(at, 4) == "data") {
                return MidiFileSeconds(bytes.substr(at + 8, length));
            }
            // Chunks are padded to an even length: one of 5 bytes moves at by 8 + 5 + 1 = 14.
            at += 8 + length + (length & 1);
        }
        return std::nullopt;
    }
    Reader header(bytes, 0, bytes.size());
    if (!header.Text("MThd")) {
        return std::nullopt;
    }
    const std::uint32_t headerLength = header.Big(4);
    header.Skip(2); // the format: the tracks' ends and tempos count the same in each
    const std::uint32_t tracks = header.Big(2);
    const std::uint32_t division = header.Big(2);
    // A length below 6 would wrap the subtraction below, and a zero division would be divided by
    // later.
    if (!header.Ok() || headerLength < 6 || division == 0) {
        return std::nullopt;
    }
    header.Skip(headerLength - 6);

    std::vector<TempoChange> tempos;
    std::uint64_t end = 0;
    std::uint32_t found = 0;
    // Fewer tracks than announced are accepted as long as there is one; a chunk cut short fails
    // the whole file.
    while (found < tracks && !header.AtEnd()) {
        const std::size_t nameAt = header.At();
        header.Skip(4);
        const std::uint32_t length = header.Big(4);
        const std::size_t start = header.At();
        header.Skip(length);
        if (!header.Ok()) {
            return std::nullopt;
        }
        // Chunks of other kinds are skipped, as the format asks.
        if (bytes.substr(nameAt, 4) == "MTrk") {
            // A reader of its own keeps a damaged track from reading on into the next chunk.
            Reader track(bytes, start, start + length);
            const auto trackEnd = TrackEnd(track, tempos);
            if (!trackEnd) {
                return std::nullopt;
            }
            end = std::max(end, *trackEnd);
            ++found;
        }
    }
    if (found == 0) {
        return std::nullopt;
    }

    if ((division & 0x8000) != 0) {
        // Frames a second (negated in the high byte) times ticks a frame.
        const int frames = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
        const std::uint32_t ticksPerFrame = division & 0xff;
        if (frames <= 0 || ticksPerFrame == 0) {
            return std::nullopt;
        }
        return static_cast<double>(end) / (frames * static_cast<double>(ticksPerFrame));
    }
    // The stable sort keeps reading order for changes on the same tick; the last one then holds,
    // as the others cover no ticks.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double seconds = 0;
    std::uint64_t at = 0;
    double secondsPerTick = 0.5 / division; // 120 beats a minute until a tempo is set
    // Each pass adds the stretch before the change at the old tempo. With division 480, an end at
    // 1920 and a change to 1000000 at tick 960, the loop adds 960 * 0.5 / 480 = 1 second and the
    // line after it 960 * 1 / 480 = 2, in all 3.
    for (const TempoChange& change : tempos) {
        const std::uint64_t upTo = std::min(change.tick, end);
        // The inner minimum keeps the unsigned subtraction from wrapping below zero.
        seconds += static_cast<double>(upTo - std::min(upTo, at)) * secondsPerTick;
        at = std::max(at, upTo);
        secondsPerTick = change.microsecondsPerQuarter / 1e6 / division;
    }
    seconds += static_cast<double>(end - std::min(end, at)) * secondsPerTick;
    return seconds;
}

} // namespace qubrixel

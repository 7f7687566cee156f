// SPDX-License-Identifier: MIT
#include "solver/PerfectBook.h"

#include <algorithm>
#include <string_view>

namespace qubrixel::solver {

namespace {

// Keeps a sorted table from position keys to moves and converts it to and from a checksummed byte
// buffer. Serialize and ParseBook share the sizes and little-endian helpers defined first, so a
// layout change has to be made on both sides. The constructor sorts the entries because Find
// searches them by halving. ParseBook checks the header, length and checksum before it decodes an
// entry, and sets either the book or the error.
constexpr std::string_view Magic = "QUBRIXEL-BOOK";
constexpr std::uint8_t Version = 1;
// Magic, version, cap, count and checksum: 13 + 1 + 4 + 4 + 8 = 30 bytes.
constexpr std::size_t HeaderBytes = Magic.size() + 1 + 4 + 4 + 8;
constexpr std::size_t EntryBytes = 9;
// A cap past this would make a move take seconds: no book of ours names one.
constexpr std::uint32_t MaxLeafNodeCap = 10'000'000;

// Low byte first: 0x1234 with bytes = 2 appends 0x34, then 0x12. bytes must not exceed 8, the
// width of v.
void PutLe(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

// Does no bounds check, so the caller must ensure that at + bytes lies within the span.
std::uint64_t GetLe(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        // Widened before the shift, since a byte promoted to int could not be shifted by 32 or
        // more.
        v |= std::uint64_t{in[at + i]} << (8 * i);
    }
    return v;
}

std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const std::uint8_t b : bytes) {
        h = (h ^ b) * 0x100000001b3ULL;
    }
    return h;
}

} // namespace

PerfectBook::PerfectBook(std::uint32_t leafNodeCap, std::vector<Entry> entries)
    : leafNodeCap_(leafNodeCap), entries_(std::move(entries)) {
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& x, const Entry& y) { return x.key < y.key; });
}

std::optional<int> PerfectBook::Find(std::uint64_t key) const {
    // lower_bound gives the first entry whose key is not less than the one sought, so the key must
    // still be compared; an empty book gives end().
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [](const Entry& e, std::uint64_t k) { return e.key < k; });
    if (it == entries_.end() || it->key != key) {
        return std::nullopt;
    }
    return it->cell;
}

std::vector<std::uint8_t> PerfectBook::Serialize() const {
    // The body is built first because its checksum precedes it in the output.
    std::vector<std::uint8_t> body;
    body.reserve(entries_.size() * EntryBytes);
    for (const Entry& e : entries_) {
        PutLe(body, e.key, 8);
        body.push_back(static_cast<std::uint8_t>(e.cell));
    }
    std::vector<std::uint8_t> out(Magic.begin(), Magic.end());
    out.push_back(Version);
    PutLe(out, leafNodeCap_, 4);
    PutLe(out, entries_.size(), 4);
    PutLe(out, Fnv1a(body), 8);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

BookParse ParseBook(std::span<const std::uint8_t> bytes) {
    BookParse result;
    if (bytes.size() > PerfectBook::MaxBytes) {
        result.error = "the book is larger than 64 KB";
        return result;
    }
    if (bytes.size() < HeaderBytes) {
        result.error = "the book is truncated: its header is incomplete";
        return result;
    }
    if (!std::equal(Magic.begin(), Magic.end(), bytes.begin())) {
        result.error = "not a Qubrixel book";
        return result;
    }
    const std::uint8_t version = bytes[Magic.size()];
    if (version != Version) {
        result.error = "unknown book version " + std::to_string(version);
        return result;
    }
    const auto cap = static_cast<std::uint32_t>(GetLe(bytes, Magic.size() + 1, 4));
    const std::uint64_t count = GetLe(bytes, Magic.size() + 5, 4);
    const std::uint64_t checksum = GetLe(bytes, Magic.size() + 9, 8);
    if (cap == 0 || cap > MaxLeafNodeCap) {
        result.error = "the book names a search node cap of " + std::to_string(cap);
        return result;
    }
    // Computed in 64 bits, so even the largest 32-bit count cannot wrap. Two entries give 30 + 2 *
    // 9 = 48 bytes.
    const std::uint64_t expected = HeaderBytes + count * EntryBytes;
    if (bytes.size() < expected) {
        result.error = "the book is truncated: " + std::to_string(count) + " entries announced";
        return result;
    }
    if (bytes.size() > expected) {
        result.error = "the book has bytes after its last entry";
        return result;
    }
    const auto body = bytes.subspan(HeaderBytes);
    if (Fnv1a(body) != checksum) {
        result.error = "its checksum does not match its entries";
        return result;
    }
    std::vector<PerfectBook::Entry> entries;
    // The length check has already tied count to the real buffer size, so a forged count cannot
    // cause a huge reservation here.
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t key = GetLe(body, i * EntryBytes, 8);
        const int cell = body[i * EntryBytes + 8];
        if (cell < 1 || cell > 64) {
            result.error =
                "book entry " + std::to_string(i + 1) + " names cell " + std::to_string(cell);
            return result;
        }
        // The strict comparison also rejects duplicate keys, so each key names a single move.
        if (!entries.empty() && key <= entries.back().key) {
            result.error = "book entry " + std::to_string(i + 1) + " is out of order";
            return result;
        }
        entries.push_back({key, cell});
    }
    result.book = PerfectBook(cap, std::move(entries));
    return result;
}

} // namespace qubrixel::solver

// SPDX-License-Identifier: MIT
#include "solver/PerfectBook.h"

#include <gtest/gtest.h>

namespace qubrixel::solver {
namespace {

// Checks the byte format of PerfectBook by writing small books, parsing them back and parsing
// damaged copies. This book feeds most of the checks; its keys are deliberately not in rising
// order, although ParseBook refuses a file whose keys are. A parse gives either a book or an error
// text.
PerfectBook SmallBook() {
    return PerfectBook(5000, {{0x1234, 22}, {0x10, 1}, {0xffffffffffffffffULL, 64}});
}

TEST(PerfectBook, ReadsBackWhatItWritesAndFindsByKey) {
    const auto bytes = SmallBook().Serialize();
    // 30 bytes are fixed and each entry takes 9, enough for a 64-bit key and a one-byte cell: 57
    // bytes here.
    EXPECT_EQ(bytes.size(), 30u + 3 * 9);
    const BookParse parsed = ParseBook(bytes);
    ASSERT_TRUE(parsed.book) << parsed.error;
    EXPECT_EQ(parsed.book->LeafNodeCap(), 5000u);
    EXPECT_EQ(parsed.book->Find(0x1234), 22);
    EXPECT_EQ(parsed.book->Find(0x10), 1);
    EXPECT_EQ(parsed.book->Find(0xffffffffffffffffULL), 64);
    EXPECT_FALSE(parsed.book->Find(0x11));
    EXPECT_EQ(parsed.book->Serialize(), bytes);
    // A book without entries is valid.
    EXPECT_TRUE(ParseBook(PerfectBook(7, {}).Serialize()).book);
}

TEST(PerfectBook, RefusesEveryTruncationAndEveryFlippedBit) {
    const auto bytes = SmallBook().Serialize();
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const BookParse p = ParseBook(std::span(bytes.data(), n));
        EXPECT_FALSE(p.book) << n;
        EXPECT_FALSE(p.error.empty());
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            auto damaged = bytes;
            damaged[i] ^= static_cast<std::uint8_t>(1 << bit);
            const BookParse p = ParseBook(damaged);
            // A flipped bit of the node cap still reads as a valid cap of another book.
            if (p.book) {
                // The cap fills bytes 14 to 17. 5000 has five bits set, so one flip cannot turn it
                // into 0, the cap that is refused.
                EXPECT_TRUE(i >= 14 && i < 18) << "byte " << i << " bit " << bit;
                EXPECT_NE(p.book->LeafNodeCap(), 5000u);
            }
        }
    }
}

TEST(PerfectBook, NamesTheReasonOfARefusal) {
    const auto good = SmallBook().Serialize();
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };
    // Works on a copy, so each case differs from the good book in a single byte.
    auto with = [&](std::size_t at, std::uint8_t value) {
        auto b = good;
        b[at] = value;
        return b;
    };
    auto longer = good;
    longer.push_back(0);
    // An empty reason marks a book that must be accepted. The cap is stored low byte first: 5000
    // is 0x1388, and clearing byte 14 leaves 0x1300, or 4864. Two entries with key 5 count as out
    // of order, so keys must strictly rise. The oversized input is all zeros, so its size has to
    // be checked before its content.
    const Case cases[] = {
        {{}, "truncated"},
        {with(0, 'X'), "not a Qubrixel book"},
        {with(13, 2), "version 2"},
        {with(14, 0), ""}, // cap 5000 -> 4864: accepted
        {longer, "bytes after its last entry"},
        {with(good.size() - 1, 0x00), "checksum"},
        {std::vector<std::uint8_t>(PerfectBook::MaxBytes + 1, 0), "larger than 64 KB"},
        {PerfectBook(5000, {{5, 65}}).Serialize(), "names cell 65"},
        {PerfectBook(5000, {{5, 1}, {5, 2}}).Serialize(), "out of order"},
        {PerfectBook(0, {}).Serialize(), "node cap of 0"},
    };
    for (const Case& c : cases) {
        const BookParse p = ParseBook(c.bytes);
        if (c.reason.empty()) {
            EXPECT_TRUE(p.book) << p.error;
            continue;
        }
        EXPECT_FALSE(p.book);
        EXPECT_NE(p.error.find(c.reason), std::string::npos) << p.error;
    }
}

} // namespace
} // namespace qubrixel::solver

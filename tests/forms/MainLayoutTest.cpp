// SPDX-License-Identifier: MIT
#include "forms/MainLayout.h"

#include <gtest/gtest.h>

#include <climits>

namespace qubrixel {
namespace {

TEST(MainLayoutTest, MulDivRoundsToNearestWithAWideIntermediate) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {117, 400, 304, 154}, // 153.9
        {10, 3, 4, 8},        // 7.5 rounds up
        {5, 3, 2, 8},         // 7.5
        {-5, 3, 2, -8},       // halves go away from zero
        {5, -3, 2, -8},
        {-5, -3, 2, 8},
        {-7, 1, 3, -2}, // -2.33
        {7, 1, -3, -2},
        {100000, 100000, 100000, 100000}, // a*b overflows 32 bits
        {INT_MAX, 2, 4, INT_MAX / 2 + 1},
        {0, 392, 392, 0},
        {1, 1, 0, -1},             // no division by zero
        {INT_MAX, INT_MAX, 1, -1}, // does not fit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
    }
}

TEST(MainLayoutTest, ScaleBoundsScalesEdgesNotSizes) {
    // btnQuit in panelStart, the client going from 392 x 304 to 500 x 400.
    EXPECT_EQ(ScaleBounds({104, 36, 37, 37}, 500, 400, 392, 304), (Bounds{133, 47, 47, 49}));
    // Edges rounded apart: 3 -> 3.75 -> 4, 6 -> 7.5 -> 8, so the width 3 becomes 4.
    EXPECT_EQ(ScaleBounds({3, 0, 3, 1}, 5, 1, 4, 1), (Bounds{4, 0, 4, 1}));
    EXPECT_EQ(ScaleBounds({8, 4, 43, 16}, 392, 304, 392, 304), (Bounds{8, 4, 43, 16}));
}

TEST(MainLayoutTest, SquaresAtTheDesignSize) {
    struct Case {
        int cell, left, top;
    };
    const Case cases[] = {{1, 10, 9},   {4, 67, 9},   {5, 10, 26},  {16, 67, 60},
                          {17, 105, 9}, {33, 200, 9}, {49, 295, 9}, {64, 352, 60}};
    for (const Case& c : cases) {
        EXPECT_EQ(SquareBounds(c.cell, 392, 88), (Bounds{c.left, c.top, 19, 17})) << c.cell;
    }
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(MainLayoutTest, SquaresNeverOverlapAndTheRemainderIsRightMargin) {
    for (const auto& [w, h] :
         {std::pair{392, 88}, std::pair{517, 131}, std::pair{800, 250}, std::pair{19, 4}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const int sw = w / 20;
        const int sh = h / 5;
        int right = 0;
        for (int a = 1; a <= 64; ++a) {
            const Bounds ba = SquareBounds(a, w, h);
            ASSERT_EQ(ba.width, sw);
            ASSERT_EQ(ba.height, sh);
            right = std::max(right, ba.left + ba.width);
            for (int b = a + 1; b <= 64 && sw > 0 && sh > 0; ++b) {
                ASSERT_FALSE(Overlap(ba, SquareBounds(b, w, h))) << a << " and " << b;
            }
        }
        // 19 square widths and the half-square left margin; the rest stays on the right.
        EXPECT_EQ(right, 19 * sw + sw - sw / 2);
        EXPECT_LE(right, w);
        EXPECT_EQ(SquareBounds(1, w, h).left, sw - sw / 2);
        EXPECT_EQ(SquareBounds(17, w, h).left - SquareBounds(4, w, h).left, 2 * sw)
            << "one empty square width between planes";
    }
}

TEST(MainLayoutTest, AlignmentStacksTopPanelsAndFillsTheRest) {
    const ClientAlignment a = AlignClient(500, 400, 154, 105, 25);
    EXPECT_EQ(a.panelMain, (Bounds{0, 0, 500, 154}));
    EXPECT_EQ(a.panelStart, (Bounds{0, 154, 500, 105}));
    EXPECT_EQ(a.tabsetGameMode, (Bounds{0, 375, 500, 25}));
    EXPECT_EQ(a.panelSquares, (Bounds{0, 259, 500, 116}));
    // Too small for all of them: the squares' panel shrinks to nothing, never below.
    EXPECT_EQ(AlignClient(100, 200, 117, 80, 19).panelSquares.height, 0);
}

} // namespace
} // namespace qubrixel

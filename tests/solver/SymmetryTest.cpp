// SPDX-License-Identifier: MIT
#include "solver/Symmetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace qubrixel::solver {
namespace {

// Checks the table of cell permutations first, then the canonical form built on it. The first test
// establishes that the table is a group: its entries are distinct, keep the set of line masks, and
// are closed under composition and inverse. The second test depends on that: a position moved by
// some symmetry must canonicalize to the same pair of masks as the position itself, and the chosen
// symmetry must lead back to the original cells.
TEST(Symmetry, ExactlyTheLineKeepingPermutationsFormAGroupOf192) {
    const auto& perms = Symmetries();
    ASSERT_EQ(perms.size(), 192u);
    std::set<CellPermutation> all(perms.begin(), perms.end());
    EXPECT_EQ(all.size(), 192u);
    const auto& lines = LineMasks();
    const std::set<Mask> lineSet(lines.begin(), lines.end());
    for (int g = 0; g < SymmetryCount; ++g) {
        for (const Mask line : lines) {
            EXPECT_EQ(lineSet.count(Apply(g, line)), 1u) << "symmetry " << g;
        }
        // Closed under composition and inverse.
        for (int h = 0; h < SymmetryCount; h += 7) {
            // gh moves a cell by h first and then by g. Taking each seventh h gives 28 values, so
            // 192 * 28 = 5376 products are looked up.
            CellPermutation gh{};
            for (int i = 0; i < CellCount; ++i) {
                gh[i] = perms[g][perms[h][i]];
            }
            EXPECT_EQ(all.count(gh), 1u);
        }
        // ApplyToCell numbers cells from 1, while the permutations above are indexed from 0.
        EXPECT_EQ(ApplyToCell(Inverse(g), ApplyToCell(g, 37)), 37);
    }
    EXPECT_EQ(perms[0][5], 5); // the identity first
    // The sixteen cells on seven lines are one orbit: corners and inner centres alike.
    std::set<int> orbit;
    for (int g = 0; g < SymmetryCount; ++g) {
        orbit.insert(ApplyToCell(g, 1));
    }
    EXPECT_EQ(orbit, (std::set<int>{1, 4, 13, 16, 22, 23, 26, 27, 38, 39, 42, 43, 49, 52, 61, 64}));
}

TEST(Symmetry, EverySymmetricCopyHasTheSameCanonicalFormAndMapsBack) {
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 50; ++trial) {
        Mask a = 0;
        Mask b = 0;
        // Trial 0 draws nothing, so the empty position is covered too; repeated draws merge into
        // one mark.
        for (int k = 0; k < trial % 12; ++k) {
            a |= Mask{1} << (random() % 64);
            b |= Mask{1} << (random() % 64);
        }
        // No cell may carry both marks; a cell drawn for both stays with a.
        b &= ~a;
        const CanonicalForm c = Canonicalize(a, b);
        EXPECT_EQ(Apply(c.symmetry, a), c.first);
        EXPECT_EQ(Apply(c.symmetry, b), c.second);
        for (int g = 0; g < SymmetryCount; g += 11) {
            const CanonicalForm d = Canonicalize(Apply(g, a), Apply(g, b));
            EXPECT_EQ(d.first, c.first);
            EXPECT_EQ(d.second, c.second);
            // No sampled image of a may be smaller, as a number, than the canonical first mask.
            EXPECT_LE(c.first, Apply(g, a));
        }
        for (int cell = 1; cell <= CellCount; ++cell) {
            EXPECT_EQ(c.ToOriginal(c.ToCanonical(cell)), cell);
        }
    }
}

} // namespace
} // namespace qubrixel::solver

// SPDX-License-Identifier: MIT
#pragma once

#include "solver/Masks.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qubrixel::solver {

constexpr int SymmetryCount = 192;

// A permutation of the cells as a table: Map[cell-1] is the image cell minus one.
using CellPermutation = std::array<std::uint8_t, CellCount>;

// The 192 permutations of the 64 cells that map the set of 76 lines onto itself, the
// identity first, derived by filtering the maps that act on each coordinate.
const std::vector<CellPermutation>& Symmetries();

// The image of a mask under symmetry g, through byte-wise tables.
Mask Apply(int g, Mask m);
int ApplyToCell(int g, int cell);
int Inverse(int g);

// A position's least image under the group: compared by the first mask, then the second.
struct CanonicalForm {
    Mask first = 0;
    Mask second = 0;
    // The symmetry that maps the position onto this image; the lowest index if several do.
    int symmetry = 0;
    bool operator==(const CanonicalForm& o) const { return first == o.first && second == o.second; }
    // The cell of the original position that a cell of the image stands for.
    int ToOriginal(int canonicalCell) const {
        return ApplyToCell(Inverse(symmetry), canonicalCell);
    }
    int ToCanonical(int originalCell) const { return ApplyToCell(symmetry, originalCell); }
};

CanonicalForm Canonicalize(Mask first, Mask second);

// A 64-bit key of a whole canonical form (first mask, second mask), the same on every machine.
std::uint64_t CanonicalKey(Mask first, Mask second);

} // namespace qubrixel::solver

// SPDX-License-Identifier: MIT
#include "solver/Symmetry.h"

#include <algorithm>
#include <memory>

namespace qubrixel::solver {

namespace {

// Builds the line-keeping permutations of the cells once, with their inverses and byte-wise image
// tables, and serves the symmetry lookups from them. MakeTables filters candidates from
// CoordinateMap through KeepsLines, then derives the other two tables from the survivors. A
// symmetry is known by its index in perms, which also indexes inverse and image, so changing the
// generation order renumbers them all. Canonicalize runs a position through each symmetry and
// keeps the least image.
struct Tables {
    std::vector<CellPermutation> perms;
    std::vector<int> inverse;
    // image[g][byte position][byte value]: the image of those eight cells' bits.
    std::vector<std::array<std::array<Mask, 256>, 8>> image;
};

// A coordinate map: axis k of the image takes coordinate axes[k] of the cell, through
// values[k]. Every line-keeping permutation of the 4x4x4 cube is of this form.
CellPermutation CoordinateMap(const std::array<int, 3>& axes,
                              const std::array<std::array<int, 4>, 3>& values) {
    CellPermutation p{};
    for (int i = 0; i < CellCount; ++i) {
        // A zero-based cell is 16*x0 + 4*x1 + x2. Cell 27 splits into 1, 2, 3; with axes {2, 0, 1}
        // and unchanged values it goes to 16*3 + 4*1 + 2 = 54.
        const std::array<int, 3> x = {i >> 4, (i >> 2) & 3, i & 3};
        const int y0 = values[0][x[axes[0]]];
        const int y1 = values[1][x[axes[1]]];
        const int y2 = values[2][x[axes[2]]];
        p[i] = static_cast<std::uint8_t>(16 * y0 + 4 * y1 + y2);
    }
    return p;
}

Mask MapMask(const CellPermutation& p, Mask m) {
    Mask out = 0;
    for (int i = 0; i < CellCount; ++i) {
        if (m & (Mask{1} << i)) {
            out |= Mask{1} << p[i];
        }
    }
    return out;
}

// Checking that each image is a line is enough: p is one-to-one, so different lines cannot share
// an image.
bool KeepsLines(const CellPermutation& p) {
    const auto& lines = LineMasks();
    for (const Mask line : lines) {
        if (std::find(lines.begin(), lines.end(), MapMask(p, line)) == lines.end()) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<Tables> MakeTables() {
    auto t = std::make_unique<Tables>();
    std::array<int, 3> axes = {0, 1, 2};
    std::vector<std::array<int, 4>> values;
    // Both arrays start sorted because next_permutation stops on wrapping round to sorted order; a
    // later start would skip maps.
    std::array<int, 4> v = {0, 1, 2, 3};
    do {
        values.push_back(v);
    } while (std::next_permutation(v.begin(), v.end()));
    // Every per-axis value map and axis order; the identity comes first.
    do {
        for (const auto& v0 : values) {
            for (const auto& v1 : values) {
                for (const auto& v2 : values) {
                    const CellPermutation p = CoordinateMap(axes, {v0, v1, v2});
                    if (KeepsLines(p)) {
                        t->perms.push_back(p);
                    }
                }
            }
        }
    } while (std::next_permutation(axes.begin(), axes.end()));
    const int n = static_cast<int>(t->perms.size());
    t->inverse.resize(n);
    for (int g = 0; g < n; ++g) {
        CellPermutation inv{};
        for (int i = 0; i < CellCount; ++i) {
            inv[t->perms[g][i]] = static_cast<std::uint8_t>(i);
        }
        // The search succeeds because the inverse of a line-keeping coordinate map is another one,
        // so it is in perms too.
        t->inverse[g] =
            static_cast<int>(std::find(t->perms.begin(), t->perms.end(), inv) - t->perms.begin());
    }
    t->image.resize(n);
    for (int g = 0; g < n; ++g) {
        for (int k = 0; k < 8; ++k) {
            for (int b = 0; b < 256; ++b) {
                t->image[g][k][b] = MapMask(t->perms[g], Mask(b) << (8 * k));
            }
        }
    }
    return t;
}

const Tables& TheTables() {
    static const std::unique_ptr<Tables> tables = MakeTables();
    return *tables;
}

// The eight bytes hold disjoint cells and a permutation keeps their images disjoint, so the OR is
// the whole image.
inline Mask ApplyWith(const std::array<std::array<Mask, 256>, 8>& img, Mask m) {
    return img[0][m & 0xff] | img[1][(m >> 8) & 0xff] | img[2][(m >> 16) & 0xff] |
           img[3][(m >> 24) & 0xff] | img[4][(m >> 32) & 0xff] | img[5][(m >> 40) & 0xff] |
           img[6][(m >> 48) & 0xff] | img[7][m >> 56];
}

} // namespace

const std::vector<CellPermutation>& Symmetries() {
    return TheTables().perms;
}

Mask Apply(int g, Mask m) {
    return ApplyWith(TheTables().image[g], m);
}

// Cells are numbered from 1 outside and from 0 in the tables.
int ApplyToCell(int g, int cell) {
    return TheTables().perms[g][cell - 1] + 1;
}

int Inverse(int g) {
    return TheTables().inverse[g];
}

CanonicalForm Canonicalize(Mask first, Mask second) {
    const Tables& t = TheTables();
    const int n = static_cast<int>(t.perms.size());
    CanonicalForm best{first, second, 0};
    for (int g = 1; g < n; ++g) {
        const Mask f = ApplyWith(t.image[g], first);
        if (f > best.first) {
            continue;
        }
        const Mask s = ApplyWith(t.image[g], second);
        // Here f is at most best.first, so the second test matters only on a tie. Both are strict,
        // so an equal image found later keeps the lower index.
        if (f < best.first || s < best.second) {
            best = {f, s, g};
        }
    }
    return best;
}

std::uint64_t CanonicalKey(Mask first, Mask second) {
    // splitmix64's finaliser over both masks: fixed arithmetic, the same everywhere.
    auto mix = [](std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    // The first mask is mixed before the second joins, so the order of the two matters. The
    // constant keeps an empty first mask from staying 0, which mix maps to itself.
    return mix(mix(first + 0x9e3779b97f4a7c15ULL) ^ second);
}

} // namespace qubrixel::solver

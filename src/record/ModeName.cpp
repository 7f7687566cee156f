// SPDX-License-Identifier: MIT
#include "record/ModeName.h"

#include <array>

namespace qubrixel {

// Turns a mode number into its display text by table lookup; the range test comes first and keeps
// other numbers off the table.
std::string_view ModeName(int mode) {
    static constexpr std::array<std::string_view, 3> names = {"Human vs Human", "Human vs Computer",
                                                              "Computer vs Computer"};
    return mode >= 0 && mode <= 2 ? names[static_cast<std::size_t>(mode)] : std::string_view();
}

} // namespace qubrixel

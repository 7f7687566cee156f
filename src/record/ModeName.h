// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace qubrixel {

// "Human vs Computer" for mode 1: the mode as the tabs, the menu, the saved games and the
// announcements name it; empty outside 0..2.
std::string_view ModeName(int mode);

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

// The computer plays at levels 1 to MaxSkillLevel; any other level plays like 1.
constexpr int MaxSkillLevel = 15;

} // namespace qubrixel

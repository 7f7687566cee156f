// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace qubrixel {

// Receives the reasoning of a decided move: the deciding tactic's text, then the
// candidates line; without the "SK../ n: " prefix, which the caller adds.
using TraceFn = std::function<void(const std::string&)>;

} // namespace qubrixel

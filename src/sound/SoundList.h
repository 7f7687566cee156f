// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qubrixel {

// The entries of a sound list file: one per line, a line ending at CR LF, a lone CR or a
// lone LF; the text ends at the end of the bytes or at the first NUL or Ctrl-Z; a last line
// without an end still counts; a line keeps at most its first 255 characters. Empty lines are
// entries too, and nothing is trimmed.
std::vector<std::string> ReadSoundList(std::string_view bytes);

} // namespace qubrixel

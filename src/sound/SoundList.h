// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qubrixel {

// A list holds far less; reading stops here whatever the file's size.
constexpr std::size_t SoundListMaxBytes = std::size_t{1} << 20;
// The bytes that end a list's text.
constexpr std::string_view SoundListEnds("\0\x1a", 2);

// The entries of a sound list file: one per line, a line ending at CR LF, a lone CR or a
// lone LF; the text ends at the end of the bytes or at the first NUL or Ctrl-Z; a last line
// without an end still counts; a line keeps at most its first 255 characters. Empty lines are
// entries too, and nothing is trimmed. Only the first limit bytes count: where the text goes
// on beyond them, the line they cut is left out.
std::vector<std::string> ReadSoundList(std::string_view bytes,
                                       std::size_t limit = SoundListMaxBytes);

} // namespace qubrixel

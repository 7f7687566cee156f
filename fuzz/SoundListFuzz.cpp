// SPDX-License-Identifier: MIT
// The sound list reader over any bytes: a list file is whatever the user names.
#include "sound/SoundList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// How many line ends the text holds: CR LF, a lone CR (one at the very end too) and a lone LF.
std::size_t LineEnds(std::string_view text) {
    std::size_t ends = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++ends;
        }
    }
    return ends;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = qubrixel::ReadSoundList(bytes);

    // The text ends at the first NUL or Ctrl-Z; its line ends separate the entries.
    const std::size_t end = bytes.find_first_of(std::string_view("\0\x1a", 2));
    const std::string_view text = bytes.substr(0, end);
    const bool openLast = !text.empty() && text.back() != '\n' && text.back() != '\r';
    if (lines.size() != LineEnds(text) + (openLast ? 1 : 0)) {
        std::abort();
    }
    std::size_t kept = 0;
    for (const std::string& line : lines) {
        if (line.size() > 255 ||
            line.find_first_of(std::string_view("\r\n\0\x1a", 4)) != std::string::npos) {
            std::abort();
        }
        // Every entry is the start of its line in the text, in order.
        const std::size_t at = text.find(line, kept);
        if (at == std::string_view::npos) {
            std::abort();
        }
        kept = at + line.size();
    }

    // Under a bound (here from the first byte): the same list when the text fits, otherwise
    // the entries of the lines that end within the bound, and never a line it cuts.
    const std::size_t limit = size == 0 ? 0 : data[0] % (size + 1);
    const std::vector<std::string> bounded = qubrixel::ReadSoundList(bytes, limit);
    if (text.size() <= limit) {
        if (bounded != lines) {
            std::abort();
        }
    } else if (bounded.size() != LineEnds(text.substr(0, limit))) {
        std::abort();
    }
    for (std::size_t i = 0; i < bounded.size(); ++i) {
        if (bounded[i] != lines[i]) {
            std::abort();
        }
    }
    return 0;
}

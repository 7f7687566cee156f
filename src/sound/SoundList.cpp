// SPDX-License-Identifier: MIT
#include "sound/SoundList.h"

#include "platform/FileNames.h"

namespace qubrixel {

std::vector<std::string> ReadSoundList(std::string_view bytes) {
    const std::size_t end = bytes.find_first_of(std::string_view("\0\x1a", 2));
    if (end != std::string_view::npos) {
        bytes = bytes.substr(0, end);
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            stop = bytes.size();
        }
        lines.push_back(CutText(std::string(bytes.substr(start, stop - start))));
        start = stop;
        if (start < bytes.size()) {
            const bool crlf =
                bytes[start] == '\r' && start + 1 < bytes.size() && bytes[start + 1] == '\n';
            start += crlf ? 2 : 1;
        }
    }
    return lines;
}

} // namespace qubrixel

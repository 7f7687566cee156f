// SPDX-License-Identifier: MIT
#include "sound/SoundList.h"

#include "platform/FileNames.h"

namespace qubrixel {

// First shortens the view to the bytes that count, then splits it, so the loop meets neither an
// end mark nor the limit.
std::vector<std::string> ReadSoundList(std::string_view bytes, std::size_t limit) {
    const std::size_t end = bytes.find_first_of(SoundListEnds);
    // An end mark exactly at limit still counts, as the text before it is complete.
    if (end != std::string_view::npos && end <= limit) {
        bytes = bytes.substr(0, end);
    } else if (bytes.size() > limit) {
        // With limit 4, "ab\ncd" is cut to "ab\nc" and then to "ab\n".
        bytes = bytes.substr(0, limit);
        const std::size_t lastEnd = bytes.find_last_of("\r\n");
        bytes = bytes.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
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
            // CR LF is one end; LF CR is two, with an empty entry between.
            const bool crlf =
                bytes[start] == '\r' && start + 1 < bytes.size() && bytes[start + 1] == '\n';
            start += crlf ? 2 : 1;
        }
    }
    return lines;
}

} // namespace qubrixel

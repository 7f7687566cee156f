// SPDX-License-Identifier: MIT
#include "sound/SoundEntry.h"

#include <algorithm>
#include <cctype>

namespace qubrixel {

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

bool IsSoundListName(const std::string& path) {
    // The last four characters are the extension exactly when they are ".RND": no "." or
    // separator can follow that dot.
    return EndsWith(Upper(path), ".RND");
}

SoundEntry InterpretSoundEntry(const std::string& entry) {
    SoundEntry result;
    const std::string upper = Upper(entry);
    if (entry.empty() || upper == "(NONE)") {
        return result;
    }
    if (upper == "(STOP)") {
        result.kind = SoundEntry::Kind::Stop;
        return result;
    }
    result.kind = SoundEntry::Kind::Play;
    result.path = entry;
    if (result.path.back() == '+') {
        result.path.pop_back();
        result.autoRepeat = true;
    }
    result.soundList = IsSoundListName(result.path);
    return result;
}

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// What a sound entry asks for. "(none)" and "(stop)" count in any letter case, but only as
// the whole entry: "(stop)+" is the path "(stop)" with auto-repeat.
struct SoundEntry {
    enum class Kind {
        Nothing, // empty or "(none)": the sound playing goes on
        Stop,    // "(stop)": silence and no more repeats
        Play,    // a sound file or a sound list
    };
    Kind kind = Kind::Nothing;
    std::string path;        // Play: the entry without its auto-repeat mark
    bool autoRepeat = false; // Play: the entry ended in one "+"
    bool soundList = false;  // Play: path names a ".RND" sound list
};

SoundEntry InterpretSoundEntry(const std::string& entry);

// The file's extension is ".RND" in any letter case.
bool IsSoundListName(const std::string& path);

} // namespace qubrixel

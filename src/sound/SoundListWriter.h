// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace qubrixel {

class WritableFileSystem;

// The bytes of a sound list file: every path followed by CR LF, the last one included.
std::string SoundListBytes(const std::vector<std::string>& paths);

// True when the reader gives name back as the same single entry: no CR, LF, NUL or Ctrl-Z
// in it (they would end the line or the list) and at most 255 characters (a longer line is
// cut, naming another file).
bool ListableName(const std::string& name);

struct SoundListWrite {
    enum class Outcome { Written, NameRefused, WriteFailed };
    Outcome outcome = Outcome::Written;
    // NameRefused: the first name that cannot be listed (the list's own name included, since
    // it becomes a sound entry).
    std::string refusedName;
    // WriteFailed: the system's description.
    std::string error;
};

// Writes the list through a temporary file and a rename, so a failure leaves any old file as
// it was. A name that cannot be listed writes nothing.
SoundListWrite WriteSoundList(WritableFileSystem& files, const std::string& file,
                              const std::vector<std::string>& paths);

} // namespace qubrixel

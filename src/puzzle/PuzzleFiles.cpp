// SPDX-License-Identifier: MIT
#include "puzzle/PuzzleFiles.h"

#include "platform/FileNames.h"
#include "platform/ProgramPath.h"
#include "puzzle/PuzzleFile.h"

#include <filesystem>
#include <fstream>

namespace qubrixel {

// Settles where the puzzle set lies and loads its bytes, the path from PuzzleFilePath being what
// ReadPuzzleText expects. Without a FileLocations there is nothing to look with, so the path
// beside the program is returned unchecked.
std::string PuzzleFilePath(const ModulePath& module, const FileLocations* locations) {
    const std::string beside = DirectoryPart(ProgramPath(module)) + PuzzleFileName;
    if (locations == nullptr || locations->FileExists(beside) ||
        locations->ShareDirectory().empty()) {
        return beside;
    }
    const std::string shared = locations->ShareDirectory() + "/" + PuzzleFileName;
    return locations->FileExists(shared) ? shared : beside;
}

std::optional<std::string> ReadPuzzleText(const std::string& path) {
    std::error_code error;
    // The overload taking an error_code reports failure by returning false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text(MaxPuzzleFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eof and fail but not bad, so it still counts as read,
    // and gcount gives its length.
    if (in.bad()) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

} // namespace qubrixel

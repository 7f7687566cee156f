// SPDX-License-Identifier: MIT
#include "record/SavedGameFile.h"

#include "platform/FileSystem.h"

#include <algorithm>

namespace qubrixel {

// Moves saved games between the file system and the text format, turning each failure into a full
// sentence for the error box. Saving checks the names and the result before it creates a
// replacement, so a refused game touches no file. Opening collects the text in blocks and leaves
// all checks of its content to ReadSavedGame.
std::string SaveGameFile(WritableFileSystem& files, const std::string& path,
                         const SavedGame& game) {
    const std::string failed = "Cannot save the game to \"" + path + "\": ";
    for (const std::size_t p : {1U, 2U}) {
        if (!SavableName(game.names[p])) {
            return failed + "the name of player " + std::to_string(p) +
                   " holds a line break or is over 255 characters.";
        }
    }
    if (!SavableName(game.result)) {
        return failed + "the result holds a line break or is over 255 characters.";
    }
    const std::string text = FormatSavedGame(game);
    std::string error;
    const auto replacement = files.CreateReplacement(path, std::nullopt, error);
    // The || chain stops at the first failure, so Commit is reached just after a complete write,
    // and error holds the text of the step that failed.
    if (replacement == nullptr || !replacement->Write(text.data(), text.size(), error) ||
        !replacement->Commit(error)) {
        return failed + error + ".";
    }
    return {};
}

OpenedGame OpenGameFile(WritableFileSystem& files, const std::string& path) {
    const std::string failed = "Cannot open \"" + path + "\": ";
    // A pipe or a device would block or never end; a directory holds no game.
    if (files.IsSpecialFile(path) || files.IsExistingDirectory(path)) {
        return {std::nullopt, failed + "it is not an ordinary file."};
    }
    std::string error;
    const auto reader = files.OpenForReading(path, error);
    if (reader == nullptr) {
        return {std::nullopt, failed + error + "."};
    }
    std::string text;
    char block[4096];
    while (text.size() <= MaxSavedGameBytes) {
        // The limit plus one lets an oversized file show itself: after 16 full blocks, 65536
        // bytes, one more byte is asked for, and ReadSavedGame refuses the text if it arrives.
        const std::size_t wanted = std::min(sizeof block, MaxSavedGameBytes + 1 - text.size());
        const std::ptrdiff_t n = reader->Read(block, wanted, error);
        // A negative count is an error and 0 the end; a short block just leads to another round.
        if (n < 0) {
            return {std::nullopt, failed + error + "."};
        }
        if (n == 0) {
            break;
        }
        text.append(block, static_cast<std::size_t>(n));
    }
    const SavedGameRead read = ReadSavedGame(text);
    if (!read.game) {
        const std::string where =
            read.error.line > 0 ? "line " + std::to_string(read.error.line) + ": " : "";
        return {std::nullopt, failed + where + read.error.reason + "."};
    }
    return {read.game, {}};
}

} // namespace qubrixel

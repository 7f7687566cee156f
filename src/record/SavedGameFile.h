// SPDX-License-Identifier: MIT
#pragma once

#include "record/SavedGame.h"

#include <optional>
#include <string>

namespace qubrixel {

class WritableFileSystem;

// The saved-game files of the move record window, as the save and open dialogs name them.
inline constexpr const char* SavedGameFilter = "Qubrixel game (*.QGM)|*.QGM|All files (*.*)|*.*";
inline constexpr const char* SavedGameExtension = "QGM";

// Writes the game through a temporary file and a rename, so a failure leaves an old file
// whole. The error box's text when it fails, empty when the game is written.
std::string SaveGameFile(WritableFileSystem& files, const std::string& path, const SavedGame& game);

struct OpenedGame {
    std::optional<SavedGame> game;
    // The error box's text when there is no game: the file, the line and the reason.
    std::string message;
};

// Reads at most one byte past 64 KiB, so a huge file is refused without being read whole. A
// pipe, device or directory is refused before it is opened.
OpenedGame OpenGameFile(WritableFileSystem& files, const std::string& path);

} // namespace qubrixel

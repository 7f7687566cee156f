// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace qubrixel {

// Temporary files written beside a file and renamed over it, named
// ".<file>.tmp<pid>-<n>" after the process that writes them, so that a later run can tell
// the leftovers of a writer that died from the work of one still running.

// Creates a new temporary file for fileName in dir, open for writing with the given
// permissions (before the umask): its descriptor, with path set, or -1 with errno set.
int CreateOwnedTemporary(const std::filesystem::path& dir, const std::string& fileName,
                         unsigned permissions, std::string& path);

// Removes the temporary files in dir, of whatever file, whose writer no longer runs. Only
// ordinary files of the running user go: another user's file, a live writer's, this
// process's own, or one of a process we may not ask about stays.
void RemoveStaleTemporaries(const std::filesystem::path& dir);

} // namespace qubrixel

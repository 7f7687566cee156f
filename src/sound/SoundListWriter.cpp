// SPDX-License-Identifier: MIT
#include "sound/SoundListWriter.h"

#include "platform/FileNames.h"
#include "platform/FileSystem.h"

namespace qubrixel {

// Turns paths into list text and writes it by way of a replacement that takes effect only on
// Commit.
std::string SoundListBytes(const std::vector<std::string>& paths) {
    std::string bytes;
    for (const std::string& path : paths) {
        bytes += path;
        bytes += "\r\n";
    }
    return bytes;
}

bool ListableName(const std::string& name) {
    // The explicit length 4 keeps the NUL in the set; without it the string would end after CR LF.
    return name.size() <= MaxTextLength &&
           name.find_first_of(std::string("\r\n\0\x1a", 4)) == std::string::npos;
}

SoundListWrite WriteSoundList(WritableFileSystem& files, const std::string& file,
                              const std::vector<std::string>& paths) {
    if (!ListableName(file)) {
        return {SoundListWrite::Outcome::NameRefused, file, {}};
    }
    // All names are checked before the replacement is created, so a refusal touches no file.
    for (const std::string& path : paths) {
        if (!ListableName(path)) {
            return {SoundListWrite::Outcome::NameRefused, path, {}};
        }
    }
    const std::string bytes = SoundListBytes(paths);
    std::string error;
    const auto replacement = files.CreateReplacement(file, std::nullopt, error);
    // Evaluation stops at the first failing step, so Commit never follows a failed Write and error
    // comes from that step.
    if (replacement == nullptr || !replacement->Write(bytes.data(), bytes.size(), error) ||
        !replacement->Commit(error)) {
        return {SoundListWrite::Outcome::WriteFailed, {}, error};
    }
    return {};
}

} // namespace qubrixel

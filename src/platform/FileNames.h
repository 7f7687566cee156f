// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace qubrixel {

// Every text the program builds (names, paths, commands, messages) holds at most this many
// characters; longer results are cut.
constexpr std::size_t MaxTextLength = 255;

// text cut to its first `limit` characters.
std::string CutText(std::string text, std::size_t limit = MaxTextLength);

// Which characters end a directory or drive part of a path.
enum class PathStyle {
    Windows, // "\", "/" and ":"
    Posix,   // "/"
};

// The style of the system the program runs on.
constexpr PathStyle NativePathStyle() {
#ifdef _WIN32
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

// The characters after the last separator (the whole path when there is none).
std::string FileNamePart(const std::string& path, PathStyle style = NativePathStyle());
// The characters up to and including the last separator (empty when there is none).
std::string DirectoryPart(const std::string& path, PathStyle style = NativePathStyle());
// path with the text from its last "." after the last separator replaced by ext (".INI"),
// or with ext appended when the file name has no ".".
std::string ChangeExtension(const std::string& path, const std::string& ext,
                            PathStyle style = NativePathStyle());
// name inside directory: one separator ("\" or "/") between them unless directory ends in one.
std::string JoinPath(const std::string& directory, const std::string& name,
                     PathStyle style = NativePathStyle());

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#include "platform/FileNames.h"

namespace qubrixel {

namespace {

// Splits and joins paths purely as text, without looking at the disk. NameStart finds the index
// where the file name begins, and the path functions cut or join around it. Their results pass
// through CutText, which bounds their length.
const char* Separators(PathStyle style) {
    return style == PathStyle::Windows ? "\\/:" : "/";
}

// Index just past the last separator, 0 when there is none.
std::size_t NameStart(const std::string& path, PathStyle style) {
    const std::size_t last = path.find_last_of(Separators(style));
    return last == std::string::npos ? 0 : last + 1;
}

} // namespace

std::string CutText(std::string text, std::size_t limit) {
    if (text.size() > limit) {
        text.resize(limit);
    }
    return text;
}

std::string FileNamePart(const std::string& path, PathStyle style) {
    return CutText(path.substr(NameStart(path, style)));
}

std::string DirectoryPart(const std::string& path, PathStyle style) {
    return CutText(path.substr(0, NameStart(path, style)));
}

std::string ChangeExtension(const std::string& path, const std::string& ext, PathStyle style) {
    const std::size_t start = NameStart(path, style);
    const std::size_t dot = path.rfind('.');
    // A dot counts only within the file name: in "a.b/c" it is at 1, before start 4, so ext goes
    // at the end.
    const std::size_t stemEnd = dot != std::string::npos && dot >= start ? dot : path.size();
    return CutText(path.substr(0, stemEnd) + ext);
}

std::string JoinPath(const std::string& directory, const std::string& name, PathStyle style) {
    // An empty directory gets no separator, which would turn a relative name into one at the root.
    // "C:" in Windows style already ends in a separator.
    if (directory.empty() || NameStart(directory, style) == directory.size()) {
        return CutText(directory + name);
    }
    return CutText(directory + (style == PathStyle::Windows ? "\\" : "/") + name);
}

} // namespace qubrixel

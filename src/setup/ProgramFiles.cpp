// SPDX-License-Identifier: MIT
#include "setup/ProgramFiles.h"

#include "platform/FileLocations.h"
#include "platform/ProgramPath.h"

namespace qubrixel {

namespace {

// Works out where the program's companion files lie, starting from the executable's own path on
// each call, with nothing cached in between. The plain names only swap the extension, while the
// help, sounds and book lookups also probe the disk, beside the executable first and then in the
// shared directory. They differ when nothing is found: help and book fall back to the path beside
// the executable, sounds to an empty string.
constexpr const char* PerfectBookName = "perfect.book";

} // namespace

std::string HelpFileName(const ModulePath& module, PathStyle style) {
    return CutText(ChangeExtension(ProgramPath(module), ".HLP", style));
}

std::string HelpFileNameForViewer(const ModulePath& module, PathStyle style) {
    return CutText(ChangeExtension(FileNamePart(ProgramPath(module), style), ".HLP", style));
}

std::string HelpIndexFileName(const ModulePath& module, PathStyle style) {
    return CutText(ChangeExtension(ProgramPath(module), ".GID", style));
}

std::string SettingsFileName(const ModulePath& module, PathStyle style) {
    return CutText(ChangeExtension(ProgramPath(module), ".INI", style));
}

std::vector<std::string> HelpSearchDirectories(const ModulePath& module,
                                               const FileLocations* locations, PathStyle style) {
    std::vector<std::string> directories{DirectoryPart(ProgramPath(module), style)};
    if (locations != nullptr && !locations->ShareDirectory().empty()) {
        const std::string separator = style == PathStyle::Windows ? "\\" : "/";
        // The separator is added here because HelpFilePath appends the bare file name directly to
        // each entry.
        directories.push_back(locations->ShareDirectory() + separator);
    }
    return directories;
}

std::string HelpFilePath(const ModulePath& module, const FileLocations* locations,
                         PathStyle style) {
    // With null locations nothing can be probed, so the path beside the executable is returned
    // unchecked.
    if (locations != nullptr) {
        const std::string name = HelpFileNameForViewer(module, style);
        for (const std::string& directory : HelpSearchDirectories(module, locations, style)) {
            if (locations->FileExists(directory + name)) {
                return CutText(directory + name);
            }
        }
    }
    return HelpFileName(module, style);
}

std::string NameFrom(const std::string& directory, const std::string& path, PathStyle style) {
    // The comparison is exact text: a directory passed without its final separator, or in another
    // letter case, yields the whole path.
    return DirectoryPart(path, style) == directory ? FileNamePart(path, style) : path;
}

std::string SoundsDirectory(const ModulePath& module, const FileLocations& locations,
                            PathStyle style) {
    const std::string separator = style == PathStyle::Windows ? "\\" : "/";
    // Probed without a final separator, which is added only to the returned folder.
    const std::string beside = DirectoryPart(ProgramPath(module), style) + "sounds";
    if (locations.FileExists(beside)) {
        return CutText(beside + separator);
    }
    if (locations.ShareDirectory().empty()) {
        return {};
    }
    const std::string installed = JoinPath(locations.ShareDirectory(), "sounds", style);
    return locations.FileExists(installed) ? CutText(installed + separator) : std::string();
}

std::string PerfectBookPath(const ModulePath& module, const FileLocations& locations,
                            PathStyle style) {
    const std::string beside = DirectoryPart(ProgramPath(module), style) + PerfectBookName;
    // Found here or no second place to look: both return this path, so a caller may get one that
    // does not exist.
    if (locations.FileExists(beside) || locations.ShareDirectory().empty()) {
        return CutText(beside);
    }
    const std::string installed = JoinPath(locations.ShareDirectory(), PerfectBookName, style);
    return CutText(locations.FileExists(installed) ? installed : beside);
}

} // namespace qubrixel

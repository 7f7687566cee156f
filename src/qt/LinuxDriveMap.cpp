// SPDX-License-Identifier: MIT
#include "qt/LinuxDriveMap.h"

#include <QDir>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <sys/stat.h>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;

// A backslash and three octal digits stand for one byte: in "/media/My\040Disk" the digits give 0
// * 64 + 4 * 8 + 0 = 32, a space. A backslash without three such digits after it is copied as it
// stands.
std::string DecodeMountField(std::string_view field) {
    std::string decoded;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() &&
            field.substr(i + 1, 3).find_first_not_of("01234567") == std::string_view::npos) {
            decoded += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                         (field[i + 3] - '0'));
            // The loop's own ++i steps over the fourth character of the escape.
            i += 3;
        } else {
            decoded += field[i];
        }
    }
    return decoded;
}

// Reads through the stream to its end without asking for a size, since files under /proc report a
// size of 0. A file that cannot be opened gives an empty string, which DriveOf takes as no mount
// table and IsRemovableBlockDevice as not removable.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The path as the kernel resolves it: absolute, symbolic links of its existing part
// followed, so that a path that does not exist yet counts with its nearest existing parent.
std::string ResolvedPath(const std::string& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) {
        // An empty path lies under no mount point, so EntryOf finds nothing for it.
        return {};
    }
    fs::path resolved = fs::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : resolved).string();
}

// A match must end at a component border: "/home" holds "/home" and "/home/x" but not "/homework".
// The root is handled apart because it already ends in the slash that the border test looks for.
bool IsUnder(const std::string& path, const std::string& mountPoint) {
    if (mountPoint == "/") {
        return !path.empty() && path[0] == '/';
    }
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

// The entry whose file system holds path: the longest mount point above it, and of several
// mounts on that point the last, which hides the others.
const MountEntry* EntryOf(const std::vector<MountEntry>& entries, const std::string& path) {
    // The result points into entries, so it holds only while the caller keeps that vector
    // unchanged.
    const MountEntry* best = nullptr;
    for (const MountEntry& entry : entries) {
        if (IsUnder(path, entry.mountPoint) &&
            (!best || entry.mountPoint.size() >= best->mountPoint.size())) {
            best = &entry;
        }
    }
    return best;
}

// Climbs from path until stat succeeds, so a file yet to be created takes the device of its
// nearest existing directory. Nothing comes back when no ancestor can be examined.
std::optional<dev_t> DeviceOf(fs::path path) {
    std::error_code error;
    path = fs::absolute(path, error);
    while (!path.empty()) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0) {
            return info.st_dev;
        }
        // The root is its own parent; without this test the climb would not end there.
        if (path == path.parent_path()) {
            break;
        }
        path = path.parent_path();
    }
    return std::nullopt;
}

} // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
    std::vector<MountEntry> entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // On a last line without a newline, end is npos and substr takes all that is left.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // mount id, parent id, major:minor, root, mount point, ...
        std::vector<std::string_view> fields;
        // Only the first five fields are cut out: "36 35 8:1 / /home rw" gives device "8:1" and
        // mount point "/home".
        while (!line.empty() && fields.size() < 5) {
            const std::size_t start = line.find_first_not_of(' ');
            if (start == std::string_view::npos) {
                break;
            }
            line.remove_prefix(start);
            const std::size_t stop = line.find(' ');
            fields.push_back(line.substr(0, stop));
            line = stop == std::string_view::npos ? std::string_view{} : line.substr(stop);
        }
        if (fields.size() < 5 || fields[2].find(':') == std::string_view::npos ||
            fields[4].empty() || fields[4][0] != '/') {
            continue;
        }
        // Decoding comes after the split, as a decoded space would otherwise cut the mount point
        // in two.
        entries.push_back({std::string(fields[2]), DecodeMountField(fields[4])});
    }
    return entries;
}

bool IsRemovableBlockDevice(const std::string& device, const std::string& sys) {
    std::error_code error;
    // The entry under dev/block is a symbolic link. It has to be resolved first, or parent_path
    // below would give dev/block instead of the disk's directory. File systems without a block
    // device have no entry there and count as not removable.
    const fs::path node = fs::canonical(fs::path(sys) / "dev/block" / device, error);
    if (error) {
        return false;
    }
    fs::path disk = node;
    // A partition's directory lies inside that of its disk, and the disk's holds the "removable"
    // file.
    if (fs::exists(node / "partition", error)) {
        disk = node.parent_path();
    }
    return ReadFile(disk / "removable").starts_with('1');
}

LinuxDriveMap::LinuxDriveMap()
    : LinuxDriveMap([] { return ReadFile("/proc/self/mountinfo"); },
                    [](const std::string& device) { return IsRemovableBlockDevice(device); },
                    QDir::homePath().toStdString()) {}

LinuxDriveMap::LinuxDriveMap(MountTableSource mountTable, RemovableTest removable, std::string home)
    : mountTable_(std::move(mountTable)), removable_(std::move(removable)), home_(std::move(home)) {
}

std::string LinuxDriveMap::DriveOf(const std::string& path) const {
    // The table is read once per call, so that target, homeEntry and the letters all come from the
    // same state. Both pointers refer to this vector.
    const std::vector<MountEntry> entries = ParseMountInfo(mountTable_());
    const MountEntry* target = EntryOf(entries, ResolvedPath(path));
    if (!target) {
        // No usable mount table: the home file system still tells C from the others.
        const auto device = DeviceOf(path);
        const auto home = DeviceOf(home_);
        // If either device is unknown the answer is "D".
        return device && home && *device == *home ? "C" : "D";
    }
    const MountEntry* homeEntry = EntryOf(entries, ResolvedPath(home_));
    std::map<std::string, std::string> letters;
    bool floppyTaken = false;
    char next = 'D';
    for (const MountEntry& entry : entries) {
        // A device gets its letter at its first line in the table; later mounts of it change
        // nothing.
        if (letters.contains(entry.device)) {
            continue;
        }
        std::string letter;
        // This test comes before the one for home, so a home directory on a removable medium gets
        // "A" or "B" and no drive is "C". With "/" on 8:2, home on 8:3 and a removable 8:17, in
        // that order, the letters are D, C and A.
        if (removable_(entry.device)) {
            letter = floppyTaken ? "B" : "A";
            floppyTaken = true;
        } else if (homeEntry && entry.device == homeEntry->device) {
            letter = "C";
        } else {
            letter = std::string(1, next);
            if (next < 'Z') {
                ++next;
            }
        }
        letters[entry.device] = letter;
    }
    // The lookup cannot miss: target is one of entries, and the loop gave every device in them a
    // letter.
    return letters.at(target->device);
}

std::string LinuxDriveMap::FloppyDirectory() const {
    for (const MountEntry& entry : ParseMountInfo(mountTable_())) {
        // Same order and same test as in DriveOf, so this directory is on the drive that DriveOf
        // calls "A".
        if (removable_(entry.device)) {
            return entry.mountPoint.ends_with('/') ? entry.mountPoint : entry.mountPoint + "/";
        }
    }
    return {};
}

} // namespace qubrixel

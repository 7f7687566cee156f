// SPDX-License-Identifier: MIT
#pragma once

#include "platform/DriveMap.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qubrixel {

// One line of the kernel's mount table: which file system ("major:minor") is mounted where.
struct MountEntry {
    std::string device;
    std::string mountPoint;
};

// The entries of /proc/self/mountinfo text in table order; lines that do not parse are
// skipped. Mount points come back with the kernel's octal escapes (\040 ...) decoded.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// Drive letters on Linux, worked out afresh at every call so that media mounted while the
// program runs count: "A" for the first removable medium in mount-table order, "B" for any
// further one, "C" for the file system that holds the home directory, "D" to "Z" for the
// other file systems in mount-table order (a file system mounted twice keeps one letter;
// any past "Z" share "Z"). A path that does not exist yet counts with its nearest existing
// parent.
class LinuxDriveMap : public DriveMap {
public:
    using MountTableSource = std::function<std::string()>;
    // Whether the block device "major:minor" holds removable media.
    using RemovableTest = std::function<bool(const std::string& device)>;

    // The running system: /proc/self/mountinfo, sysfs and the user's home directory.
    LinuxDriveMap();
    LinuxDriveMap(MountTableSource mountTable, RemovableTest removable, std::string home);

    std::string DriveOf(const std::string& path) const override;
    // The mount directory of the first removable medium followed by "/".
    std::string FloppyDirectory() const override;

private:
    MountTableSource mountTable_;
    RemovableTest removable_;
    std::string home_;
};

// sysfs: <sys>/dev/block/<device>/removable, or that of the parent disk of a partition.
bool IsRemovableBlockDevice(const std::string& device, const std::string& sys = "/sys");

} // namespace qubrixel

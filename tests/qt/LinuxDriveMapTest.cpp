// SPDX-License-Identifier: MIT
#include "qt/LinuxDriveMap.h"

#include "support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;
using namespace qubrixel::testing;

// A machine of its own under a temporary directory: the root file system, a home disk, a
// data disk, two removable media (one with a blank in its name) and a second mount of the
// home disk.
struct Machine {
    // Has to stay above root, whose initializer reads its path.
    TempDir dir{"drives"};
    // Resolved once, so that the mount points in the table match paths whose links have been
    // followed, even where the temporary directory itself lies behind a link.
    std::string root = fs::canonical(dir.Path()).string();
    // Device numbers of the two vfat lines in Table; the test without removable media clears this
    // set before it makes its map.
    std::set<std::string> removable{"8:17", "8:33"};

    Machine() {
        for (const char* sub : {"home/player", "usb stick", "data", "usb2", "bind"}) {
            fs::create_directories(dir / sub);
        }
    }
    // In each line the third field is the device number and the fifth the mount point. "\040" is
    // the octal escape for a blank, and the garbage line must be skipped without disturbing the
    // lines after it.
    std::string Table() const {
        return "21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
               "22 21 8:2 / " +
               root +
               "/home rw - ext4 /dev/sda2 rw\n"
               "23 21 8:17 / " +
               root +
               "/usb\\040stick rw - vfat /dev/sdb1 rw\n"
               "garbage line\n"
               "24 21 8:3 / " +
               root +
               "/data rw - ext4 /dev/sda3 rw\n"
               "25 21 8:33 / " +
               root +
               "/usb2 rw - vfat /dev/sdc rw\n"
               "26 21 8:2 /player " +
               root + "/bind rw - ext4 /dev/sda2 rw\n";
    }
    // Both callbacks hold this object by pointer, so the machine must outlive the map made from
    // it.
    LinuxDriveMap Map() const {
        return LinuxDriveMap(
            [this] { return Table(); },
            [this](const std::string& device) { return removable.contains(device); },
            root + "/home/player");
    }
};

TEST(LinuxDriveMap, ParsesTheMountTableInOrderWithEscapes) {
    const auto entries =
        ParseMountInfo("36 35 98:0 /mnt1 /mnt/my\\040disk rw,noatime master:1 - ext3 /dev/root rw\n"
                       "bad\n"
                       "37 35 0:5 / /proc rw - proc proc rw");
    // "bad" gives no entry, and the last line counts although it has no line end.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].device, "98:0");
    EXPECT_EQ(entries[0].mountPoint, "/mnt/my disk");
    EXPECT_EQ(entries[1].device, "0:5");
    EXPECT_EQ(entries[1].mountPoint, "/proc");
}

TEST(LinuxDriveMap, LettersFollowTheKindOfMediumAndTheMountOrder) {
    Machine m;
    fs::create_symlink(m.root + "/usb stick", m.dir / "home/player/to-usb");
    const LinuxDriveMap map = m.Map();
    // The home directory's disk is C, removable media take A and B in mount order, and the other
    // file systems go from D: the root gets D and /data gets E. /bind is C because it shows device
    // 8:2, the home disk, a second time. Paths that do not exist yet go by the file system they
    // would lie on, and links and ".." are resolved first.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/player/qubrixel", "C"},
        {"/home/player/not/made/yet/qubrixel/", "C"},
        {"/bind/x", "C"},
        {"/usb stick/qubrixel", "A"},
        {"/home/player/to-usb/qubrixel", "A"},
        {"/usb2", "B"},
        {"/", "D"},
        {"/elsewhere/qubrixel", "D"},
        {"/data/games/", "E"},
        {"/home/../data", "E"},
    };
    for (const auto& [path, drive] : cases) {
        EXPECT_EQ(map.DriveOf(m.root + path), drive) << path;
    }
    // The first removable medium, with its escaped blank decoded and a slash at the end.
    EXPECT_EQ(map.FloppyDirectory(), m.root + "/usb stick/");
}

TEST(LinuxDriveMap, WithoutRemovableMediaThereIsNoFloppy) {
    Machine m;
    m.removable.clear();
    const LinuxDriveMap map = m.Map();
    EXPECT_EQ(map.FloppyDirectory(), "");
    // Now the sticks count as ordinary disks in mount order: the root is D, the stick E, /data F
    // and /usb2 G.
    EXPECT_EQ(map.DriveOf(m.root + "/usb stick"), "E");
    EXPECT_EQ(map.DriveOf(m.root + "/usb2/x"), "G");
}

TEST(LinuxDriveMap, ManyFileSystemsShareTheLastLetter) {
    std::string table;
    // Thirty file systems meet the 23 letters from D to Z: /m0 gets D, /m22 gets Z as the 23rd,
    // and the remaining seven share Z. The home path lies on none of them.
    for (int i = 0; i < 30; ++i) {
        table += std::to_string(i + 10) + " 1 9:" + std::to_string(i) + " / /m" +
                 std::to_string(i) + " rw - ext4 x rw\n";
    }
    const LinuxDriveMap map([&] { return table; }, [](const std::string&) { return false; },
                            "/nowhere-home");
    EXPECT_EQ(map.DriveOf("/m0/a"), "D");
    EXPECT_EQ(map.DriveOf("/m22/a"), "Z");
    EXPECT_EQ(map.DriveOf("/m29/a"), "Z");
}

TEST(LinuxDriveMap, SysfsTellsRemovableDisksAndTheirPartitions) {
    TempDir sys("sys");
    const fs::path block = sys / "devices/pci/usb/block";
    fs::create_directories(block / "sdb/sdb1");
    fs::create_directories(block / "sda/sda1");
    fs::create_directories(sys / "dev/block");
    // Only the whole disk has a "removable" file. A partition has "partition" instead, so for 8:17
    // the answer must come from the directory above, sdb.
    std::ofstream(block / "sdb/removable") << "1\n";
    std::ofstream(block / "sdb/sdb1/partition") << "1\n";
    std::ofstream(block / "sda/removable") << "0\n";
    std::ofstream(block / "sda/sda1/partition") << "1\n";
    // The targets are relative to dev/block, as in the real sysfs, so two steps up lead back to
    // the temporary root.
    fs::create_directory_symlink("../../devices/pci/usb/block/sdb", sys / "dev/block/8:16");
    fs::create_directory_symlink("../../devices/pci/usb/block/sdb/sdb1", sys / "dev/block/8:17");
    fs::create_directory_symlink("../../devices/pci/usb/block/sda/sda1", sys / "dev/block/8:1");
    const std::string root = sys.Path().string();
    EXPECT_TRUE(IsRemovableBlockDevice("8:16", root));
    EXPECT_TRUE(IsRemovableBlockDevice("8:17", root)) << "a partition of a removable disk";
    EXPECT_FALSE(IsRemovableBlockDevice("8:1", root));
    EXPECT_FALSE(IsRemovableBlockDevice("0:42", root)) << "no block device at all";
}

TEST(LinuxDriveMap, OnThisSystemTheHomeDirectoryIsDriveC) {
    // The default map reads the running system's own mounts, so only what holds on any machine is
    // checked: the home directory is C, even for a path not made yet.
    const LinuxDriveMap map;
    EXPECT_EQ(map.DriveOf(QDir::homePath().toStdString() + "/qubrixel/not-yet"), "C");
    EXPECT_FALSE(IsRemovableBlockDevice("4095:4095"));
}

} // namespace
} // namespace qubrixel

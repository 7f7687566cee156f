// SPDX-License-Identifier: MIT
#include "qt/QtFileLocations.h"

#include "support/FakeModulePath.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace qubrixel {
namespace {

using testing::FakeModulePath;
using testing::ScopedEnv;
using testing::TempDir;

// Resolves the configuration home and shared folder, then checks the write, existence and
// folder-making calls on a real temporary tree. The fake module path stands in for the running
// executable, so results don't depend on where the test binary lies. The last test changes its
// folder step by step, so the order of its checks matters.
TEST(QtFileLocations, TheConfigurationHomeFollowsXdgConfigHomeElseHome) {
    TempDir dir("qubrixel-locations");
    const FakeModulePath module((dir / "qubrixel").string());
    // Built before either block sets its variables, so ConfigHome must read the environment when
    // called, not at construction.
    const QtFileLocations locations(module, "../share/qubrixel");
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "config").c_str());
        EXPECT_EQ(locations.ConfigHome(), (dir / "config").string());
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", (dir / "home").c_str());
        EXPECT_EQ(locations.ConfigHome(), (dir / "home" / ".config").string());
    }
}

TEST(QtFileLocations, TheSharedFilesLieRelativeToTheExecutable) {
    const FakeModulePath module("/opt/qubrixel/bin/qubrixel");
    // The ".." cancels "bin", and the expected text has no ".." left, so the joined path must come
    // back normalized.
    EXPECT_EQ(QtFileLocations(module, "../share/qubrixel").ShareDirectory(),
              "/opt/qubrixel/share/qubrixel");
    EXPECT_EQ(QtFileLocations(module, "share").ShareDirectory(), "/opt/qubrixel/bin/share");
}

TEST(QtFileLocations, WritableDirectoriesExistingFilesAndMadeDirectories) {
    TempDir dir("qubrixel-locations");
    const FakeModulePath module((dir / "qubrixel").string());
    QtFileLocations locations(module, "../share/qubrixel");
    EXPECT_TRUE(locations.IsDirectoryWritable(dir.Path().string() + "/"));
    EXPECT_FALSE(locations.IsDirectoryWritable((dir / "missing/").string()));
    EXPECT_FALSE(locations.FileExists((dir / "qubrixel.HLP").string()));

    const std::string nested = (dir / "config" / "qubrixel").string();
    EXPECT_TRUE(locations.MakeDirectories(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // FileExists is true for a directory too, not just for a regular file.
    EXPECT_TRUE(locations.FileExists(nested));
    EXPECT_TRUE(locations.MakeDirectories(nested)) << "an existing directory is fine";

    // Must come after the steps above, which create entries in this folder.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    if (::geteuid() != 0) { // root writes anywhere
        EXPECT_FALSE(locations.IsDirectoryWritable(dir.Path().string() + "/"));
        EXPECT_FALSE(locations.MakeDirectories((dir / "other").string()));
    }
}

} // namespace
} // namespace qubrixel

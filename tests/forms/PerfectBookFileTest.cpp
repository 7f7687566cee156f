// SPDX-License-Identifier: MIT
// The perfect opener's book as the program reads it: through the real file system, the copy
// the build puts beside the program.
#include "game/PerfectOpener.h"
#include "qt/PosixFileSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace qubrixel::testing {
namespace {

TEST(PerfectBookFile, TheBuildsCopyReadsAndAFolderOrNothingIsMissing) {
    PosixFileSystem files;
    PerfectOpener perfect;
    perfect.Load(files, QUBRIXEL_BINARY_DIR "/perfect.book");
    EXPECT_TRUE(perfect.Available()) << perfect.Problem();
    for (const std::string& path :
         {std::string(QUBRIXEL_BINARY_DIR "/no-such.book"), std::string(QUBRIXEL_BINARY_DIR)}) {
        perfect.Load(files, path);
        EXPECT_FALSE(perfect.Available());
        EXPECT_EQ(perfect.Problem(), "Not available: the book \"" + path + "\" is missing");
    }
}

} // namespace
} // namespace qubrixel::testing

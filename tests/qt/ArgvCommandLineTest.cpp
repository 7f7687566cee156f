// SPDX-License-Identifier: MIT
#include "qt/ArgvCommandLine.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

TEST(ArgvCommandLine, JoinsArgumentsAfterTheProgramName) {
    const char* argv[] = {"/opt/qubrixel", "a", "b c", "$O$"};
    EXPECT_EQ(ArgvCommandLine(4, argv).Text(), "a b c $O$");
    EXPECT_EQ(ArgvCommandLine(1, argv).Text(), "");
    // An argument holding a blank splits as the old command line did.
    const char* spaced[] = {"qubrixel", "x $O$"};
    EXPECT_EQ(ArgvCommandLine(2, spaced).Text(), "x $O$");
}

} // namespace
} // namespace qubrixel

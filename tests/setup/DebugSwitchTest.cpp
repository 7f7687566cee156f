// SPDX-License-Identifier: MIT
#include "setup/DebugSwitch.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

// Command lines are split into parameters at every character up to code 32, and debug mode is on
// when one of them equals $O$ exactly. The table drives HasDebugSwitch through a parameterised
// test, and a separate test checks the splitting itself. Quotes get no special treatment and
// letter case counts.
struct SwitchCase {
    const char* name;
    std::string commandLine;
    bool debug;
};

// GoogleTest finds this by the argument's type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class DebugSwitchCases : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(DebugSwitchCases, OnlyAnExactParameterTurnsDebugModeOn) {
    EXPECT_EQ(HasDebugSwitch(GetParam().commandLine), GetParam().debug)
        << "command line [" << GetParam().commandLine << "]";
}

// The names become parts of test names, so they have to be unique and made of letters and digits.
// The "\x1f" literal is closed before "b", because a hex escape would otherwise take the b as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, DebugSwitchCases,
    ::testing::Values(SwitchCase{"Alone", "$O$", true},
                      SwitchCase{"ThirdOfSeveral", "alpha beta $O$ gamma", true},
                      SwitchCase{"LastAfterRunOfBlanks", "x     $O$", true},
                      SwitchCase{"TabsAndLineEndsSeparate", "\t$O$\r\n", true},
                      SwitchCase{"ControlCharactersSeparate",
                                 std::string("a\x01$O$\x1f"
                                             "b"),
                                 true},
                      SwitchCase{"LowerCase", "$o$", false},
                      SwitchCase{"CharacterBefore", "x$O$", false},
                      SwitchCase{"CharacterAfter", "$O$x", false},
                      SwitchCase{"QuotesAreCharacters", "\"$O$\"", false},
                      SwitchCase{"ZeroNotLetterO", "$0$", false},
                      // A non-ASCII byte is above 32, so it is part of the parameter.
                      SwitchCase{"Utf8LetterBefore", "\xc3\xa9$O$", false},
                      SwitchCase{"Utf8LetterAfter", "$O$\xc3\xa9", false},
                      SwitchCase{"Empty", "", false}, SwitchCase{"OnlyBlanks", " \t ", false}),
    [](const ::testing::TestParamInfo<SwitchCase>& c) { return c.param.name; });

TEST(SplitParameters, RunsAboveCode32InOrder) {
    // The blank inside the quotes still separates, which leaves one quote on each half.
    EXPECT_EQ(SplitParameters("  one\ttwo  \"three four\"\xc3\xa9 "),
              (std::vector<std::string>{"one", "two", "\"three", "four\"\xc3\xa9"}));
    EXPECT_TRUE(SplitParameters("").empty());
}

} // namespace
} // namespace qubrixel

// SPDX-License-Identifier: MIT
// The perfect opener where players meet it: the book read or refused with a reason, the
// opener's moves through the computer's turn, and the hint's forced win.
#include "game/PerfectOpener.h"

#include "board/BoardText.h"
#include "game/GameMode.h"
#include "game/GameRig.h"
#include "game/Hint.h"
#include "solver/Symmetry.h"
#include "support/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qubrixel {
namespace {

using testing::FakeFileSystem;
using testing::GameRig;

const std::string kBookPath = "/opt/q/perfect.book";

// A book of one entry: on the empty board the opener takes cell 1, a corner on seven lines.
std::string TinyBook() {
    const solver::PerfectBook book(5000, {{solver::CanonicalKey(0, 0), 1}});
    const std::vector<std::uint8_t> bytes = book.Serialize();
    return {bytes.begin(), bytes.end()};
}

Board At(const char* text) {
    const auto board = ParseBoard(text);
    EXPECT_TRUE(board.has_value()) << text;
    return board.value_or(Board{});
}

TEST(PerfectOpener, ABookThatCannotBeUsedLeavesItUnavailableAndSaysWhy) {
    std::string flipped = TinyBook();
    flipped.back() = static_cast<char>(flipped.back() ^ 0x01); // the entry's cell: checksum
    const std::string quoted = "\"" + kBookPath + "\"";
    struct Case {
        const char* what;
        std::optional<std::string> content;
        bool unreadable;
        std::string problemStart;
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, "Not available: the book " + quoted + " is missing"},
        {"unreadable", TinyBook(), true, "Not available: the book " + quoted + " cannot be read"},
        {"damaged", flipped, false, "Not available: the book " + quoted + " is damaged ("},
        {"cut short", TinyBook().substr(0, 20), false,
         "Not available: the book " + quoted + " is damaged ("},
        {"oversized", std::string(solver::PerfectBook::MaxBytes + 1, 'Q'), false,
         "Not available: the book " + quoted + " is damaged ("},
        {"good", TinyBook(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem files;
        if (c.content) {
            files.files[kBookPath] = *c.content;
        }
        if (c.unreadable) {
            files.unreadable.insert(kBookPath);
        }
        PerfectOpener perfect;
        perfect.Load(files, kBookPath);
        EXPECT_EQ(perfect.Available(), c.problemStart.empty());
        EXPECT_EQ(perfect.Problem().substr(0, c.problemStart.size()), c.problemStart);
        EXPECT_EQ(perfect.Problem().empty(), c.problemStart.empty()) << perfect.Problem();
        perfect.SetChecked(true);
        EXPECT_EQ(perfect.Checked(), perfect.Available()) << "only a loaded book can be used";
    }
}

// The rig's scripted computer with the tiny book read at the first show.
struct PerfectRig : GameRig {
    FakeFileSystem files;
    PerfectRig() {
        files.files[kBookPath] = TinyBook();
        game.SetPerfectBookFile(files, kBookPath);
        game.FirstShow();
    }
    // The trace lines of the given move number.
    std::vector<std::string> Trace(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : windows.trace) {
            if (line.starts_with(prefix)) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

TEST(PerfectOpener, InHumanVsComputerPlaysOnlyTheGamesTheComputerOpens) {
    PerfectRig rig;
    ASSERT_TRUE(rig.game.PerfectOpenerAvailable());
    EXPECT_FALSE(rig.game.PerfectOpenerChecked()) << "off at every start";
    rig.SelectMode(HumanVsComputer);
    ASSERT_TRUE(rig.game.CanSetPerfectOpener());
    rig.game.SetPerfectOpener(true);
    ASSERT_TRUE(rig.game.PerfectOpenerChecked());

    // The human opens: the computer's moves are its level's.
    rig.PressStartStop();
    EXPECT_FALSE(rig.game.CanSetPerfectOpener()) << "locked during a game";
    rig.game.SetPerfectOpener(false);
    EXPECT_TRUE(rig.game.PerfectOpenerChecked());
    rig.Click(64);
    EXPECT_EQ(rig.Trace("SK1/ 2: "), std::vector<std::string>{"SK1/ 2: scripted"});
    rig.PressStartStop(); // the human forfeits

    // The computer opens: the book's move at once, without a wait, in one trace line.
    rig.windows.trace.clear();
    const double before = rig.clock.Now();
    rig.PressStartStop();
    ASSERT_EQ(rig.State().MoveCount, 1);
    EXPECT_EQ(rig.game.CurrentBoard().CellOwner[1], OwnerPlayer2);
    EXPECT_DOUBLE_EQ(rig.clock.Now(), before);
    EXPECT_EQ(rig.windows.trace, std::vector<std::string>{"SK1/ 1: Perfect opener: the book"});
    // Off the tiny book and with no threat to make, its level decides, after the wait.
    rig.Click(64);
    EXPECT_EQ(rig.Trace("SK1/ 3: "), std::vector<std::string>{"SK1/ 3: scripted"});
    EXPECT_GE((rig.clock.Now() - before) * 86400.0, 0.5);
    rig.PressStartStop();
    EXPECT_TRUE(rig.game.CanSetPerfectOpener());

    // Unchecked, the opening computer plays its level too.
    rig.game.SetPerfectOpener(false);
    rig.PressStartStop(); // the human opens
    rig.Click(64);
    rig.PressStartStop();
    rig.windows.trace.clear();
    rig.PressStartStop(); // the computer opens
    EXPECT_EQ(rig.windows.trace, std::vector<std::string>{"SK1/ 1: scripted"});
}

TEST(PerfectOpener, InADemonstrationOnlyTheOpeningComputerPlaysItAndTheBoxStaysLocked) {
    PerfectRig rig;
    rig.Param(ComputerVsComputer, "DELAYMOVES", "0");
    rig.SelectMode(ComputerVsComputer);
    rig.game.SetPerfectOpener(true);
    bool lockedDuring = false;
    bool lockedBetween = false;
    rig.When([&] { return rig.State().MoveCount == 3; },
             [&] { lockedDuring = !rig.game.CanSetPerfectOpener(); });
    // The pause between the demonstration's games, where Stop Demo is open again.
    rig.When(
        [&] {
            return rig.State().DemoInProgress && !rig.State().GameInProgress &&
                   rig.window.btnStartStop.enabled;
        },
        [&] {
            lockedBetween = !rig.game.CanSetPerfectOpener();
            rig.PressStartStop();
        });
    rig.PressStartStop();
    EXPECT_TRUE(lockedDuring);
    EXPECT_TRUE(lockedBetween);
    EXPECT_EQ(rig.Trace("SK11/ 1: "),
              std::vector<std::string>{"SK11/ 1: Perfect opener: the book"});
    EXPECT_EQ(rig.Trace("SK11/ 2: "), std::vector<std::string>{"SK11/ 2: scripted"});
    EXPECT_TRUE(rig.game.CanSetPerfectOpener());
}

TEST(PerfectOpener, ForcedWinsAreFoundAndABlockOffTheStrategyIsNoWin) {
    PerfectOpener perfect;
    FakeFileSystem files;
    files.files[kBookPath] = TinyBook();
    perfect.Load(files, kBookPath);
    ASSERT_TRUE(perfect.Available());
    const solver::PerfectBook* book = perfect.Book();
    constexpr std::int64_t small = 20000;

    // Three on line 1: the win now.
    const auto now = solver::FindForcedWin(
        book, At("111.............22.............................................2"), 1, small);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->cell, 4);
    EXPECT_TRUE(now->now);

    // 2, 3 and 5, 9 meet at cell 1: two threes at once there, so the proof search wins.
    const Board fork = At(".11.1...1......2............2................2............2.....");
    const auto forced = solver::FindForcedWin(nullptr, fork, 1, small);
    ASSERT_TRUE(forced);
    EXPECT_FALSE(forced->now);
    EXPECT_TRUE(fork.IsEmpty(forced->cell));

    // The opener's three marks came from no strategy: blocking 4 is a block, not a win.
    const Board block = At("222...........................1................1...............1");
    EXPECT_FALSE(solver::StrategyReaches(*book, block, 1));
    EXPECT_FALSE(solver::FindForcedWin(book, block, 1, small));

    // The empty board: the book's move for the opener, nothing found for a lone reply.
    const auto opening = solver::FindForcedWin(book, Board{}, 1, small);
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->cell, 1);
    EXPECT_FALSE(solver::FindForcedWin(
        book, At("1..............................................................."), 2, small));
}

TEST(PerfectOpener, TheHintSaysWinsByForceWhereTheBookKnowsAndLevel15ElsewhereOrWithoutIt) {
    FakeFileSystem files;
    files.files[kBookPath] = TinyBook();
    PerfectOpener perfect;
    perfect.Load(files, kBookPath);
    Random random(3);
    Board empty;
    const HintChoice withBook = ChooseHintWithBook(perfect.Book(), empty, 1, random);
    EXPECT_EQ(HintText("HUMAN", withBook), "Hint for HUMAN: 01, wins by force");
    const HintChoice without = ChooseHintWithBook(nullptr, empty, 1, random);
    EXPECT_EQ(without.reason, "a strong cell") << "the level-15 choice, as without the opener";
    EXPECT_EQ(empty, Board{}) << "the search leaves the board as it found it";
}

} // namespace
} // namespace qubrixel

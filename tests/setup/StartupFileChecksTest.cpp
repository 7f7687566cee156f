// SPDX-License-Identifier: MIT
#include "setup/StartupFileChecks.h"

#include "support/FakeControl.h"
#include "support/FakeModulePath.h"
#include "support/FakeStartup.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/VirtualTime.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using namespace qubrixel::testing;

// Runs the startup checks on fakes: the command line sets debug mode, the program's file name may
// be refused, and the drive decides which maintenance items are enabled and whether installing is
// offered. A test prepares the rig's fakes, calls Run or ApplyDriveRules, and reads the outcome
// from the same rig. The defaults are an accepted program name and drive D, so a test changes just
// the part it is about.
struct StartupRig {
    FakeModulePath module{"/home/player/qubrixel"};
    FakeCommandLine commandLine;
    FakeDriveMap drives{"D"};
    ScriptedMessageBoxes boxes;
    VirtualClock clock{0.0};
    // The pump is built from the clock, so the clock must be declared before it: members are
    // initialised in declaration order.
    VirtualPump pump{clock, 0.05};
    FakeControl install, uninstall, copy;
    bool debugMode = false;
    bool offerInstall = false;

    StartupServices Services() { return {module, commandLine, drives, boxes, pump}; }
    MaintenanceItems Items() { return {install, uninstall, copy}; }
    void Run(PathStyle style = PathStyle::Posix) {
        StartupFileChecks(Services(), Items(), debugMode, offerInstall, style);
    }
};

TEST(StartupFileChecks, TheSwitchAloneTurnsDebugModeOn) {
    // The switch has to be a word of its own in exact case. Tab and line feed separate words as a
    // space does, while quotes or a joined letter spoil the match.
    const std::pair<const char*, bool> cases[] = {
        {"", false},     {"$O$", true},   {"a b $O$", true},  {"$o$", false},
        {"x$O$", false}, {"$O$x", false}, {"\"$O$\"", false}, {"\t$O$\n", true},
    };
    for (const auto& [line, expected] : cases) {
        StartupRig rig;
        // Starting from the opposite value proves that the flag is written both ways, not just
        // switched on.
        rig.debugMode = !expected;
        rig.commandLine.SetText(line);
        rig.Run();
        EXPECT_EQ(rig.debugMode, expected) << line;
    }
}

TEST(StartupFileChecks, AWrongNameIsRefusedButTheChecksGoOn) {
    // The whole file name has to match, ignoring case, and the style decides about the extension:
    // qubrixel.exe passes on Windows but is refused on Posix.
    const struct {
        const char* path;
        PathStyle style;
        bool refused;
    } cases[] = {
        {"/opt/games/qubrixel", PathStyle::Posix, false},
        {"/opt/games/QuBrIxEl", PathStyle::Posix, false},
        {"/opt/games/qubrixel2", PathStyle::Posix, true},
        {"/opt/games/qubrixel.exe", PathStyle::Posix, true},
        {"C:\\GAMES\\qubrixel.exe", PathStyle::Windows, false},
        {"A:QUBRIXEL.EXE", PathStyle::Windows, false},
        {"C:\\QUBRIXEL.EXE\\game.exe", PathStyle::Windows, true},
    };
    for (const auto& c : cases) {
        StartupRig rig;
        rig.module.SetFileName(c.path);
        // Drive A triggers the install offer, which the last check of the loop uses as proof that
        // a refused name did not end the run early.
        rig.drives.SetDrive("A");
        rig.Run(c.style);
        EXPECT_EQ(rig.pump.QuitRequested(), c.refused) << c.path;
        if (c.refused) {
            const std::string required = RequiredProgramName(c.style);
            ASSERT_EQ(rig.boxes.shown.size(), 1u) << c.path;
            EXPECT_EQ(rig.boxes.shown[0].icon, "none");
            EXPECT_EQ(rig.boxes.shown[0].text,
                      "Please rename this program to \"" + required + "\"");
        } else {
            EXPECT_TRUE(rig.boxes.shown.empty()) << c.path;
        }
        // The drive rules still ran.
        EXPECT_TRUE(rig.offerInstall) << c.path;
    }
}

TEST(StartupFileChecks, TheDriveDecidesTheMaintenanceItemsAndTheOffer) {
    // Drive letters match in either case, and an empty drive is treated like D: everything
    // enabled, no offer.
    const struct {
        const char* drive;
        bool install, uninstall, copy, offer;
    } cases[] = {
        {"A", true, false, false, true}, {"b", true, false, false, true},
        {"C", false, true, true, false}, {"c", false, true, true, false},
        {"D", true, true, true, false},  {"", true, true, true, false},
    };
    for (const auto& c : cases) {
        StartupRig rig;
        // Each item starts in the state opposite to the expected one, so the rules must really set
        // it.
        rig.install.SetEnabled(!c.install);
        rig.uninstall.SetEnabled(!c.uninstall);
        rig.copy.SetEnabled(!c.copy);
        rig.drives.SetDrive(c.drive);
        ApplyDriveRules(rig.Services(), rig.Items(), rig.offerInstall);
        EXPECT_EQ(rig.install.Enabled(), c.install) << c.drive;
        EXPECT_EQ(rig.uninstall.Enabled(), c.uninstall) << c.drive;
        EXPECT_EQ(rig.copy.Enabled(), c.copy) << c.drive;
        EXPECT_EQ(rig.offerInstall, c.offer) << c.drive;
    }
    // Once offered, the offer stays whatever the drive says later.
    StartupRig rig;
    // The rig's drive D makes no offer by itself, so a flag that is still true was left alone by
    // the rules.
    rig.offerInstall = true;
    ApplyDriveRules(rig.Services(), rig.Items(), rig.offerInstall);
    EXPECT_TRUE(rig.offerInstall);
}

} // namespace
} // namespace qubrixel

// SPDX-License-Identifier: MIT
#include "setup/InstallGame.h"

#include "platform/Controls.h"
#include "platform/DriveMap.h"
#include "setup/CopyFile.h"
#include "support/FakeDisk.h"
#include "support/FakeModulePath.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/VirtualTime.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using namespace qubrixel::testing;

// Drive letters by the start of the path: the first prefix that matches.
struct PrefixDriveMap : DriveMap {
    // Searched from the front, so if two prefixes fit a path the earlier entry decides.
    std::vector<std::pair<std::string, std::string>> drives;
    std::string DriveOf(const std::string& path) const override {
        for (const auto& [prefix, drive] : drives) {
            if (path.starts_with(prefix)) {
                return drive;
            }
        }
        // Paths without a known prefix count as drive D, where the rig's program is. An empty
        // target is therefore refused as the source's own drive.
        return "D";
    }
    std::string FloppyDirectory() const override { return {}; }
};

// Keeps the enabled state, which InstallGameOK changes and the tests read. Visibility plays no
// part here, so it is fixed.
struct FakeButton : Control {
    void SetEnabled(bool on) override { enabled = on; }
    bool Enabled() const override { return enabled; }
    void SetVisible(bool) override {}
    bool Visible() const override { return true; }
    bool enabled = true;
};

// Swallows the pause as well, so the install tests do not wait for each copy.
struct NoProgress : CopyProgress {
    void ShowPaths(const std::string&, const std::string&) override {}
    void Pause(int) override {}
    void SetHourglass(bool) override {}
};

// Copies with the real copy rules over the fake disk, and notes each window and copy.
struct FakeCopyWindows : CopyWindows {
    struct Window : CopyWindow {
        explicit Window(FakeCopyWindows& o) : owner(o) {}
        // Logging in the destructor shows when the window's life ends, so a test can check that it
        // stays open across both copies.
        ~Window() override { owner.log.push_back("close window"); }
        CopyOutcome Copy_File(const std::string& source, const std::string& destination) override {
            // Logged before the copy is tried, so failed and declined copies appear in the log
            // too.
            owner.log.push_back("copy " + source + " -> " + destination);
            NoProgress progress;
            return CopyOneFile(source, destination, {owner.fs, owner.boxes}, progress);
        }
        // The window writes to its owner's log, so the owner has to outlive it.
        FakeCopyWindows& owner;
    };
    FakeCopyWindows(FakeDisk& f, MessageBoxes& b) : fs(f), boxes(b) {}
    std::unique_ptr<CopyWindow> OpenCopyWindow() override {
        log.push_back("open window");
        return std::make_unique<Window>(*this);
    }
    // References to the rig's own disk and boxes. Copies and directory steps thus act on one disk,
    // and their boxes end up in one list.
    FakeDisk& fs;
    MessageBoxes& boxes;
    std::vector<std::string> log;
};

struct InstallRig {
    FakeDisk fs;
    ScriptedMessageBoxes boxes;
    PrefixDriveMap drives;
    RecordingProgramManager pm;
    // Takes references to fs and boxes, as pump does to clock, so those members are declared
    // first.
    FakeCopyWindows windows{fs, boxes};
    VirtualClock clock;
    VirtualPump pump{clock};
    FakeButton ok, cancel;
    InstallFields fields;

    // Run from drive D (/media/d on Linux), help file beside it.
    explicit InstallRig(PathStyle style = PathStyle::Posix) {
        // The letter keeps the case of the path, as in "D:" giving D and "d:" giving d. It is then
        // up to the install code to treat the two as the same drive.
        drives.drives = {{"/media/d", "D"},   {"/home", "C"}, {"/media/e", "E"},
                         {"/media/usb", "A"}, {"D:", "D"},    {"d:", "d"},
                         {"E:", "E"},         {"a:", "a"},    {"b:", "b"}};
        if (style == PathStyle::Posix) {
            fs.files["/media/d/qubrixel"] = {"program", 0111};
            fs.files["/media/d/qubrixel.HLP"] = {"help", 0};
            // /media/e is there but nothing below it, so the default target needs two new
            // directories.
            fs.directories = {"/", "/media", "/media/e"};
            // In order: the program and help file to copy, the target directory, whether to make a
            // group, the group's name, and the two file names to use at the target.
            fields = {"/media/d/qubrixel",
                      "/media/d/qubrixel.HLP",
                      "/media/e/games/qubrixel/",
                      true,
                      "Qubrixel",
                      "qubrixel",
                      "qubrixel.HLP"};
        } else {
            fs.files["D:\\QUBRIXEL.EXE"] = {"program", 0};
            fs.files["D:\\QUBRIXEL.HLP"] = {"help", 0};
            // This target has no final backslash, unlike the Linux one, so the install code has to
            // add it before joining a file name.
            fields = {"D:\\QUBRIXEL.EXE", "D:\\QUBRIXEL.HLP", "E:\\GAMES",   true,
                      "Qubrixel",         "QUBRIXEL.EXE",     "QUBRIXEL.HLP"};
        }
    }
    void Ok(PathStyle style = PathStyle::Posix) {
        // The style has to match the one the rig was built with, because the fields hold paths
        // written in that style.
        InstallGameOK(fields, {ok, cancel}, {boxes, drives, fs, pm, windows, pump}, style);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& b : boxes.shown) {
            texts.push_back(b.caption + ": " + b.text);
        }
        return texts;
    }
};

TEST(InstallGame, TheDefaultsFollowTheProgramAndTheSystem) {
    FakeModulePath linux("/media/usb/qubrixel");
    // The help file comes from elsewhere than the program. Its full path must be kept as the
    // source, while helpName is just its last part.
    const InstallDefaults d =
        InstallFormDefaults(linux, "/home/player", "/usr/share/qubrixel/qubrixel.HLP");
    EXPECT_EQ(d.fileName1, "/media/usb/qubrixel");
    EXPECT_EQ(d.fileName2, "/usr/share/qubrixel/qubrixel.HLP") << "the help where it is";
    EXPECT_EQ(d.exeName, "qubrixel");
    EXPECT_EQ(d.helpName, "qubrixel.HLP");
    EXPECT_EQ(d.path, "/home/player/qubrixel/");
    EXPECT_TRUE(d.createGroup);
    EXPECT_EQ(d.groupName, "Qubrixel");

    FakeModulePath windows("A:\\QUBRIXEL.EXE");
    // The home directory is empty here. The Windows default is a folder on drive C and does not
    // need one.
    const InstallDefaults w =
        InstallFormDefaults(windows, "", "A:\\QUBRIXEL.HLP", PathStyle::Windows);
    EXPECT_EQ(w.fileName2, "A:\\QUBRIXEL.HLP");
    EXPECT_EQ(w.helpName, "QUBRIXEL.HLP");
    EXPECT_EQ(w.path, "C:\\QUBRIXEL\\");
}

TEST(InstallGame, TargetsOnTheSourceDriveOrAFloppyAreRefusedAndNothingHappens) {
    // The rows cover the source's own drive, an empty target that falls back to D, and the floppy
    // letters A and B. The Windows rows mix upper and lower case on both sides, so comparing
    // letters exactly would let "D:" to "d:" through.
    const struct {
        const char* source;
        const char* target;
        PathStyle style;
    } cases[] = {
        {"/media/d/qubrixel", "/media/d/other/", PathStyle::Posix},
        {"/media/d/qubrixel", "", PathStyle::Posix},
        {"/media/d/qubrixel", "/media/usb/games", PathStyle::Posix},
        {"D:\\QUBRIXEL.EXE", "d:\\games", PathStyle::Windows},
        {"D:\\QUBRIXEL.EXE", "a:\\games", PathStyle::Windows},
        {"D:\\QUBRIXEL.EXE", "b:", PathStyle::Windows},
        {"d:\\qubrixel.exe", "D:\\GAMES", PathStyle::Windows},
    };
    for (const auto& c : cases) {
        InstallRig rig(c.style);
        rig.fields.fileName1 = c.source;
        rig.fields.path = c.target;
        rig.Ok(c.style);
        EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Error: Illegal drive combinations"})
            << c.target;
        // Both buttons still work after this refusal, so the user can correct the path and try
        // again.
        EXPECT_TRUE(rig.ok.enabled && rig.cancel.enabled) << c.target;
        // The drive check comes before any other step: no directory is made and no copy window
        // opens.
        EXPECT_TRUE(rig.fs.log.empty() && rig.windows.log.empty()) << c.target;
        EXPECT_EQ(rig.pm.connects, 0);
        EXPECT_FALSE(rig.pump.QuitRequested());
    }
}

TEST(InstallGame, DefaultsInstallBothFilesMakeTheGroupAndEndTheProgram) {
    InstallRig rig;
    rig.Ok();
    EXPECT_TRUE(rig.boxes.shown.empty());
    // Once the drives are accepted both buttons go off, and they stay off through to the end of
    // the program.
    EXPECT_FALSE(rig.ok.enabled || rig.cancel.enabled);
    // Made from the top down, then the window with both copies.
    const std::vector<std::string> made(rig.fs.log.begin(), rig.fs.log.begin() + 2);
    EXPECT_EQ(made,
              (std::vector<std::string>{"mkdir /media/e/games", "mkdir /media/e/games/qubrixel"}));
    EXPECT_EQ(
        rig.windows.log,
        (std::vector<std::string>{
            "open window", "copy /media/d/qubrixel -> /media/e/games/qubrixel/qubrixel",
            "copy /media/d/qubrixel.HLP -> /media/e/games/qubrixel/qubrixel.HLP", "close window"}));
    EXPECT_EQ(rig.fs.Content("/media/e/games/qubrixel/qubrixel"), "program");
    EXPECT_EQ(rig.fs.Content("/media/e/games/qubrixel/qubrixel.HLP"), "help");
    // The group comes first because the items go into it. Each item names the installed copy, not
    // the file it was copied from.
    EXPECT_EQ(rig.pm.commands,
              (std::vector<std::string>{
                  "[CreateGroup(\"Qubrixel\")]",
                  "[AddItem(\"/media/e/games/qubrixel/qubrixel\",\"Qubrixel\")]",
                  "[AddItem(\"/media/e/games/qubrixel/qubrixel.HLP\",\"Qubrixel Help\")]"}));
    EXPECT_TRUE(rig.pump.QuitRequested());
}

TEST(InstallGame, WindowsPathsGetTheirBackslashAndEveryLevelIsMade) {
    InstallRig rig(PathStyle::Windows);
    // Three missing levels and no final backslash, to show both the climb down the path and the
    // joining of the file names.
    rig.fields.path = "E:\\GAMES\\BOARD\\QUBRIXEL";
    rig.fields.groupName = "Board games";
    rig.Ok(PathStyle::Windows);
    // The first directory made is below the drive. "E:" by itself is never asked for.
    EXPECT_EQ(rig.fs.log[0], "mkdir E:\\GAMES");
    EXPECT_EQ(rig.fs.log[1], "mkdir E:\\GAMES\\BOARD");
    EXPECT_EQ(rig.fs.log[2], "mkdir E:\\GAMES\\BOARD\\QUBRIXEL");
    EXPECT_EQ(rig.fs.Content("E:\\GAMES\\BOARD\\QUBRIXEL\\QUBRIXEL.EXE"), "program");
    EXPECT_EQ(rig.pm.commands,
              (std::vector<std::string>{
                  "[CreateGroup(\"Board games\")]",
                  "[AddItem(\"E:\\GAMES\\BOARD\\QUBRIXEL\\QUBRIXEL.EXE\",\"Qubrixel\")]",
                  "[AddItem(\"E:\\GAMES\\BOARD\\QUBRIXEL\\QUBRIXEL.HLP\",\"Qubrixel Help\")]"}));
    EXPECT_TRUE(rig.pump.QuitRequested());
}

TEST(InstallGame, WithTheBoxClearedNoProgramManagerStepIsTaken) {
    InstallRig rig;
    // The files are still copied and the program still ends. Only the group and its items are left
    // out.
    rig.fields.createGroup = false;
    rig.Ok();
    EXPECT_EQ(rig.pm.connects, 0);
    EXPECT_TRUE(rig.pm.commands.empty());
    EXPECT_TRUE(rig.pump.QuitRequested());
}

TEST(InstallGame, ProgramManagerFailuresStopWithTheirBoxAndTheProgramGoesOn) {
    const std::string group = "[CreateGroup(\"Qubrixel\")]";
    const std::string item1 = "[AddItem(\"/media/e/games/qubrixel/qubrixel\",\"Qubrixel\")]";
    const std::string item2 =
        "[AddItem(\"/media/e/games/qubrixel/qubrixel.HLP\",\"Qubrixel Help\")]";
    const struct {
        // When false, the connection itself fails, so no command is sent and the group name does
        // not matter.
        bool responding;
        std::string refused;
        std::string box;
        // A refused command is recorded as well, so the count includes the one that failed:
        // refusing the first item gives 2, the group and that item.
        std::size_t sent;
    } cases[] = {
        {false, "", "Program Manager not responding", 0},
        {true, group, "Cannot create Program Group \"Qubrixel\"", 1},
        {true, item1, "Unable to create Program Item \"/media/e/games/qubrixel/qubrixel\"", 2},
        {true, item2, "Unable to create Program Item \"/media/e/games/qubrixel/qubrixel.HLP\"", 3},
    };
    for (const auto& c : cases) {
        InstallRig rig;
        rig.pm.responding = c.responding;
        // The first case has an empty string here, which equals none of the commands and so
        // refuses nothing.
        rig.pm.refused = {c.refused};
        rig.Ok();
        EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Error: " + c.box});
        EXPECT_EQ(rig.pm.commands.size(), c.sent) << c.box;
        // Quitting is the sign of a complete install, so a failure at any of these steps must
        // leave the program running.
        EXPECT_FALSE(rig.pump.QuitRequested()) << c.box;
        EXPECT_EQ(rig.fs.Content("/media/e/games/qubrixel/qubrixel"), "program") << "copies stay";
    }
}

TEST(InstallGame, ACommandTooLongForATextIsRefusedNotCut) {
    InstallRig rig;
    // The command adds 17 characters around the name, so 250 gives 267, over the limit of 255.
    rig.fields.groupName = std::string(250, 'g');
    rig.Ok();
    // A shortened command would lose its closing quote and brackets, so nothing at all may be
    // sent.
    EXPECT_TRUE(rig.pm.commands.empty());
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].text.substr(0, 30), "Cannot create Program Group \"g");
    // The full text would be 29 characters, the 250 of the name and a closing quote, 280 in all.
    EXPECT_EQ(rig.boxes.shown[0].text.size(), 255u) << "the box's text is cut, not the command";
    EXPECT_FALSE(rig.pump.QuitRequested());

    // The limit itself still passes.
    InstallRig exact;
    // 238 characters of name and 17 around it make exactly 255, the longest command that is still
    // sent.
    exact.fields.groupName = std::string(255 - 17, 'g');
    exact.fields.createGroup = true;
    // Refusing the first item ends the run early. Just the group command, sent before it, matters
    // here.
    exact.pm.refused = {"[AddItem(\"/media/e/games/qubrixel/qubrixel\",\"Qubrixel\")]"};
    exact.Ok();
    // Stops the test if nothing was sent, because the next line reads the first command.
    ASSERT_FALSE(exact.pm.commands.empty());
    EXPECT_EQ(exact.pm.commands[0].size(), 255u);
}

TEST(InstallGame, ADirectoryThatCannotBeMadeStopsBeforeAnyCopy) {
    InstallRig rig;
    // The upper of the two new levels is refused, so the one below it must not be tried either.
    rig.fs.refusedDirectories = {"/media/e/games"};
    rig.Ok();
    // The disk's own error text is shown as it is, with nothing added.
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Error: Permission denied"});
    EXPECT_TRUE(rig.windows.log.empty());
    EXPECT_TRUE(rig.pm.commands.empty());
    EXPECT_FALSE(rig.pump.QuitRequested());
    // Unlike after a refused drive, the buttons stay off, because they were disabled before the
    // directories were made.
    EXPECT_FALSE(rig.ok.enabled || rig.cancel.enabled);
}

TEST(InstallGame, WithoutTheProgramAtItsDestinationNothingIsAnnounced) {
    // Two ways to end up without the program at the target: its source is gone, or the disk is too
    // full to take it.
    for (const bool missing : {true, false}) {
        InstallRig rig;
        if (missing) {
            rig.fs.files.erase("/media/d/qubrixel");
        } else {
            rig.fs.freeSpace = 3; // the program's seven bytes do not fit
        }
        rig.Ok();
        // With the source missing, the help file copies without a word and there is one box. With
        // 3 bytes free, the 4 bytes of "help" do not fit either, which brings a second.
        ASSERT_EQ(rig.boxes.shown.size(), missing ? 1u : 2u);
        EXPECT_EQ(rig.boxes.shown[0].text, missing ? "File \"/media/d/qubrixel\" does not exist"
                                                   : "Copy error: No space left on device");
        // The four entries are the opening, two copies and the closing.
        EXPECT_EQ(rig.windows.log.size(), 4u) << "the help file is still tried";
        // Program Manager is not even contacted, since its first item would point to a file that
        // is not there.
        EXPECT_EQ(rig.pm.connects, 0);
        EXPECT_FALSE(rig.pump.QuitRequested());
    }
}

TEST(InstallGame, ExistingFilesAreAskedForAndADeclinedReplaceGoesOn) {
    InstallRig rig;
    // With both levels present there is nothing to make, and the run goes straight to the copies.
    rig.fs.directories.insert("/media/e/games");
    rig.fs.directories.insert("/media/e/games/qubrixel");
    rig.fs.files["/media/e/games/qubrixel/qubrixel"] = {"old program", 0111};
    rig.fs.files["/media/e/games/qubrixel/qubrixel.HLP"] = {"old help", 0};
    // Answers are used in the order of the questions: no for the program, yes for the help file.
    rig.boxes.answers = {false, true};
    rig.Ok();
    EXPECT_EQ(rig.Texts(),
              (std::vector<std::string>{
                  "Confirm: File \"/media/e/games/qubrixel/qubrixel\" already exists.  Replace?",
                  "Confirm: File \"/media/e/games/qubrixel/qubrixel.HLP\" already exists.  "
                  "Replace?"}));
    EXPECT_EQ(rig.fs.Content("/media/e/games/qubrixel/qubrixel"), "old program");
    EXPECT_EQ(rig.fs.Content("/media/e/games/qubrixel/qubrixel.HLP"), "help");
    // What counts is that a program is at the target. The old one is, so the group and both items
    // are still made.
    EXPECT_EQ(rig.pm.commands.size(), 3u);
    EXPECT_TRUE(rig.pump.QuitRequested());
}

TEST(InstallGame, ShortPathsAndExistingDirectoriesAreLeftAlone) {
    const struct {
        const char* path;
        PathStyle style;
        // The directories expected to be made, in order. Paths of three characters or fewer make
        // nothing, even "/a/", which the disk does not list. For "E:\A\B\" the work starts below
        // the drive.
        std::vector<std::string> made;
    } cases[] = {
        {"C:\\", PathStyle::Windows, {}},
        {"C:", PathStyle::Windows, {}},
        {"/a/", PathStyle::Posix, {}},
        {"/media/e/", PathStyle::Posix, {}},
        {"/media/e/x/", PathStyle::Posix, {"mkdir /media/e/x"}},
        {"E:\\A\\B\\", PathStyle::Windows, {"mkdir E:\\A", "mkdir E:\\A\\B"}},
    };
    for (const auto& c : cases) {
        FakeDisk fs;
        // Every row starts from the same Linux directories, so no Windows path is known to the
        // disk beforehand.
        fs.directories = {"/", "/media", "/media/e"};
        std::string error;
        // Having nothing to make counts as success too.
        EXPECT_TRUE(CreateDirectoryPath(fs, c.path, error, c.style)) << c.path;
        EXPECT_EQ(fs.log, c.made) << c.path;
    }
    FakeDisk fs;
    fs.directories = {"/media"};
    fs.files["/media/file"] = {};
    // The disk lists "/media" without a slash, so the final one has to be taken off before the
    // lookup.
    EXPECT_TRUE(IsExistingDirectory(fs, "/media/"));
    // Being present is not enough: an ordinary file under that name is not a directory.
    EXPECT_FALSE(IsExistingDirectory(fs, "/media/file"));
}

} // namespace
} // namespace qubrixel

// SPDX-License-Identifier: MIT
// The installation, copy and removal windows over real files in a temporary directory.
#include "forms/Copyfile.h"
#include "forms/Copygame.h"
#include "forms/FormWindows.h"
#include "forms/Instgame.h"
#include "forms/Uninsgam.h"

#include "game/TimeBase.h"
#include "platform/TextPrinter.h"
#include "qt/PosixFileSystem.h"
#include "qt/QtControls.h"
#include "qt/XdgProgramManager.h"
#include "support/FakeDisk.h"
#include "support/FakeFileLocations.h"
#include "support/FakeModulePath.h"
#include "support/FakeStartup.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"

#include "forms/SpokenControls.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;
using namespace qubrixel::testing;

// The drive of a path by its start, "D" for the rest.
struct PrefixDrives : DriveMap {
    // Prefixes are tried in list order and the first match wins, so a broader prefix placed
    // earlier hides a narrower one after it. The match is on plain text, not on whole path parts:
    // a prefix ending in "/e" also takes a path that goes on as "/extra".
    std::vector<std::pair<std::string, std::string>> drives;
    // Handed out exactly as set. The rig gives it a closing slash because the copy window puts
    // file names straight behind it; an empty string stands for no medium mounted.
    std::string floppy;
    std::string DriveOf(const std::string& path) const override {
        for (const auto& [prefix, drive] : drives) {
            if (path.starts_with(prefix)) {
                return drive;
            }
        }
        return "D";
    }
    std::string FloppyDirectory() const override { return floppy; }
};

// A program and its help file in <tmp>/games, a floppy at <tmp>/floppy, a disk E at
// <tmp>/e, menu directories under <tmp>/xdg.
struct Rig {
    // Members are built in the order they are declared, and that order matters here: root needs
    // dir, module and menus need root, time needs clock and pump, and services needs everything
    // above it.
    TempDir dir{"maintenance"};
    // Resolved through symbolic links, since the tests compare whole paths as text. canonical()
    // throws on a path that does not exist, so dir has to come first.
    std::string root = fs::canonical(dir.Path()).string();
    FakeModulePath module{root + "/games/qubrixel"};
    VirtualClock clock;
    VirtualPump pump{clock};
    TimeBase time{clock, pump};
    ScriptedMessageBoxes boxes;
    PrefixDrives drives;
    PosixFileSystem files;
    // Neither directory is created by the rig. That leaves a test free to put a plain file at xdg
    // and so make the menu directories impossible to create.
    XdgProgramManager menus{{root + "/xdg/data", root + "/xdg/config"}};
    MaintenanceServices services{time, boxes, module, drives, files, menus};

    Rig() {
        // The directories come before the files, because an ofstream does not create a missing
        // parent and Write would then silently leave nothing behind.
        fs::create_directories(dir / "games");
        fs::create_directories(dir / "floppy");
        fs::create_directories(dir / "e");
        Write("games/qubrixel", std::string(5000, 'p'), 0755);
        Write("games/qubrixel.HLP", "<html>help</html>", 0644);
        drives.drives = {{root + "/games", "D"}, {root + "/floppy", "A"}, {root + "/e", "E"}};
        drives.floppy = root + "/floppy/";
    }
    // Replaces the content of an existing file; the parent directory must be there already. The
    // stream is a temporary that is closed at the end of its statement, so the content is on disk
    // before chmod runs. chmod sets the mode whatever the umask is, and also on a file that was
    // there before.
    void Write(const std::string& name, const std::string& content, mode_t mode) {
        std::ofstream(dir / name, std::ios::binary) << content;
        ::chmod((dir / name).c_str(), mode);
    }
    // One string for a box shown, in order, such as "Error: File exists". Comparing the whole list
    // therefore also proves that no further box came up.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& b : boxes.shown) {
            texts.push_back(b.caption + ": " + b.text);
        }
        return texts;
    }
};

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// The rig's files as a system-wide installation lays them out: the program in usr/bin, which
// the user cannot write to, the help among the shared files, the settings in the user's
// configuration directory.
struct Installed {
    // The body runs after the members declared below it are built, so services already holds the
    // address of locations when the paths are filled in here. The rig's drive list is changed too,
    // and the rig must outlive this object.
    explicit Installed(Rig& r) : rig(r) {
        fs::create_directories(rig.dir / "usr/bin");
        fs::create_directories(rig.dir / "usr/share/qubrixel");
        rig.Write("usr/bin/qubrixel", std::string(5000, 'p'), 0755);
        rig.Write("usr/share/qubrixel/qubrixel.HLP", "<html>installed help</html>", 0644);
        locations.Config = rig.root + "/home/.config";
        locations.Share = rig.root + "/usr/share/qubrixel";
        locations.Files = {locations.Share + "/qubrixel.HLP"};
        rig.drives.drives.emplace_back(rig.root + "/usr", "D");
    }
    Rig& rig;
    // Hides nothing of the rig's own module, which still points into games; a test has to pass
    // installed.services to get the program in usr/bin.
    FakeModulePath module{rig.root + "/usr/bin/qubrixel"};
    FakeFileLocations locations;
    // Declared last because it takes the module and the locations above it. Everything else is
    // shared with the rig, so boxes and files are still checked through the rig.
    MaintenanceServices services{rig.time,  rig.boxes, module,    rig.drives,
                                 rig.files, rig.menus, &locations};
};

TEST(CopyFileWindow, ShowsBothPathsWaitsTwoSecondsAndCopies) {
    Rig rig;
    TfrmCopyFile window(rig.time, rig.files, rig.boxes);
    EXPECT_EQ(window.windowTitle(), "Copying File");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
    window.show();
    const std::string source = rig.root + "/games/qubrixel";
    const std::string target = rig.root + "/floppy/qubrixel";
    // The wait is measured on the rig's virtual clock, which the window reaches through rig.time.
    // The bound of 1.5 leaves some room below the two seconds in the test's name.
    const double before = rig.clock.Elapsed();
    EXPECT_EQ(window.Copy_File(source, target), CopyOutcome::Copied);
    EXPECT_GE(rig.clock.Elapsed() - before, 1.5);
    EXPECT_EQ(Text(window.editSource), source);
    EXPECT_EQ(Text(window.editDestination), target);
    EXPECT_FALSE(window.editSource->isEnabled() || window.editDestination->isEnabled());
    EXPECT_EQ(FileBytes(target), std::string(5000, 'p'));
    // Qt keeps override cursors on a stack for the whole application, so one that is not restored
    // would stay on after the copy and show up here as a non-null pointer.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    // The user cannot close it.
    window.close();
    EXPECT_TRUE(window.isVisible());
}

TEST(CopyFileWindow, AReadOnlySourceCopiesAndAFileIsNeverCopiedOntoItself) {
    Rig rig;
    ::chmod((rig.dir / "games/qubrixel").c_str(), 0555);
    TfrmCopyFile window(rig.time, rig.files, rig.boxes);
    EXPECT_EQ(window.Copy_File(rig.root + "/games/qubrixel", rig.root + "/e/qubrixel"),
              CopyOutcome::Copied);
    EXPECT_EQ(FileBytes(rig.dir / "e/qubrixel"), std::string(5000, 'p'));

    // An empty floppy prefix lands in the working directory, here the program's own.
    const fs::path previous = fs::current_path();
    // The working directory belongs to the whole process. It is put back before the checks, so
    // that neither later tests nor the removal of the temporary directory run with it pointing
    // into the rig.
    fs::current_path(rig.dir / "games");
    // The relative name resolves to games/qubrixel, the source itself, although the two strings
    // differ.
    const CopyOutcome outcome = window.Copy_File(rig.root + "/games/qubrixel", "qubrixel");
    // The same file again under another spelling: "games/../games/./" leads back to games.
    // Comparing the two paths as text would not notice it.
    const CopyOutcome other = window.Copy_File(rig.root + "/games/qubrixel.HLP",
                                               rig.root + "/games/../games/./qubrixel.HLP");
    fs::current_path(previous);
    EXPECT_EQ(outcome, CopyOutcome::Failed);
    EXPECT_EQ(other, CopyOutcome::Failed);
    EXPECT_EQ(rig.Texts(), (std::vector<std::string>{
                               "Error: Copy error: \"qubrixel\" is the source file itself",
                               "Error: Copy error: \"" + rig.root +
                                   "/games/../games/./qubrixel.HLP\" is the source file itself"}));
    // The content is checked as well as the outcome, because opening the source as a target for
    // writing would already have emptied it.
    EXPECT_EQ(FileBytes(rig.dir / "games/qubrixel"), std::string(5000, 'p'));
    EXPECT_EQ(FileBytes(rig.dir / "games/qubrixel.HLP"), "<html>help</html>");
}

// The real file system, whose source grows by a line after the first block is read.
struct GrowingSource : PosixFileSystem {
    struct Reader : FileReader {
        // Does the actual reading; this wrapper adds nothing but the one change to the file
        // between two reads.
        std::unique_ptr<FileReader> real;
        std::string path;
        bool grown = false;
        std::ptrdiff_t Read(char* buffer, std::size_t size, std::string& error) override {
            const std::ptrdiff_t count = real->Read(buffer, size, error);
            // The line is appended once, after the first block has been fetched. Without the flag
            // each read would lengthen the file again, and a copy that reads up to the end might
            // never get there.
            if (!grown) {
                grown = true;
                std::ofstream(path, std::ios::app) << "a line more";
            }
            return count;
        }
        unsigned ExecutePermissions() const override { return real->ExecutePermissions(); }
        // Passed on unchanged, so the growth has to be noticed by the real reader's own check and
        // not by the fake.
        bool ChangedSinceOpened() const override { return real->ChangedSinceOpened(); }
    };
    std::unique_ptr<FileReader> OpenForReading(const std::string& path,
                                               std::string& error) override {
        auto reader = std::make_unique<Reader>();
        // The base class is named explicitly; a plain call would come back to this override and
        // recurse without end.
        reader->real = PosixFileSystem::OpenForReading(path, error);
        reader->path = path;
        // A failed open has to reach the caller as null, with the error text the base filled in. A
        // wrapper without a real reader would dereference null on its first read.
        return reader->real ? std::move(reader) : nullptr;
    }
};

TEST(CopyFileWindow, ASourceThatChangesOrAPipeOrDeviceInTheWayIsACopyError) {
    Rig rig;
    rig.Write("e/qubrixel", "older copy", 0755);
    GrowingSource growing;
    TfrmCopyFile window(rig.time, growing, rig.boxes);
    // The yes is for the question about replacing the older copy, so that the copying goes on to
    // the point where the source changes.
    rig.boxes.answers = {true};
    EXPECT_EQ(window.Copy_File(rig.root + "/games/qubrixel", rig.root + "/e/qubrixel"),
              CopyOutcome::Failed);
    EXPECT_EQ(rig.Texts().back(), "Error: Copy error: the source file changed while it was copied");
    // The old target survives a copy that failed after reading had begun, so an unfinished copy
    // must not cut short or overwrite what was there.
    EXPECT_EQ(FileBytes(rig.dir / "e/qubrixel"), "older copy");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Opening a pipe for writing normally blocks until someone reads from it, so the window has to
    // recognise the kind of file first or the test would hang. ASSERT stops here if the pipe could
    // not be made.
    ASSERT_EQ(::mkfifo((rig.dir / "floppy/qubrixel").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", rig.dir / "floppy/qubrixel.HLP");
    TfrmCopyFile second(rig.time, rig.files, rig.boxes);
    // Drops the boxes of the first window, so the list below holds those of the second alone. No
    // answer is scripted: these targets must be refused without a question about replacing them.
    rig.boxes.shown.clear();
    for (const char* name : {"qubrixel", "qubrixel.HLP"}) {
        EXPECT_EQ(second.Copy_File(rig.root + "/games/" + name, rig.root + "/floppy/" + name),
                  CopyOutcome::Failed);
    }
    EXPECT_EQ(rig.Texts(),
              (std::vector<std::string>{"Error: Copy error: \"" + rig.root +
                                            "/floppy/qubrixel\" is not an ordinary file",
                                        "Error: Copy error: \"" + rig.root +
                                            "/floppy/qubrixel.HLP\" is not an ordinary file"}));
    EXPECT_TRUE(fs::is_fifo(rig.dir / "floppy/qubrixel"));
    // Looks at the link itself and not at what it points to, so a copy that swapped the link for
    // an ordinary file would be caught.
    EXPECT_TRUE(fs::is_symlink(rig.dir / "floppy/qubrixel.HLP"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(CopyGameWindow, ShowsTheNamesAndCopiesBothBehindTheTypedPrefix) {
    Rig rig;
    TfrmCopyGame dialog(rig.services);
    EXPECT_EQ(dialog.windowTitle(), "Copying game from hard disk to floppy");
    dialog.show();
    EXPECT_EQ(Text(dialog.editFileName1), "qubrixel");
    EXPECT_EQ(Text(dialog.editFileName2), "qubrixel.HLP");
    EXPECT_EQ(Text(dialog.editPath), rig.root + "/games/");
    EXPECT_EQ(Text(dialog.editFloppy), rig.root + "/floppy/");
    EXPECT_TRUE(dialog.editFloppy->isEnabled() && !dialog.editFloppy->isReadOnly());
    // The fields are disabled: OK, which has the focus, tells a reader the files and folder.
    EXPECT_EQ(dialog.BitBtnOK->accessibleDescription().toStdString(),
              "Copies qubrixel and qubrixel.HLP from " + rig.root + "/games/");
    EXPECT_TRUE(dialog.BitBtnOK->isEnabled() && dialog.BitBtnCancel->isEnabled());

    dialog.BitBtnOKClick();
    // Both buttons stay disabled after the copying is done, also when it fails, as the test
    // without a medium shows.
    EXPECT_FALSE(dialog.BitBtnOK->isEnabled() || dialog.BitBtnCancel->isEnabled());
    EXPECT_TRUE(rig.boxes.shown.empty());
    EXPECT_EQ(FileBytes(rig.dir / "floppy/qubrixel"), std::string(5000, 'p'));
    EXPECT_EQ(FileBytes(rig.dir / "floppy/qubrixel.HLP"), "<html>help</html>");
    struct stat info {};
    ::stat((rig.dir / "floppy/qubrixel").c_str(), &info);
    EXPECT_TRUE(info.st_mode & S_IXUSR) << "the copied program still runs";

    // No separator is added to what the user typed.
    dialog.FormShow();
    // The prefix need not end at a directory: ".../floppy/old-" and "qubrixel" make
    // ".../floppy/old-qubrixel".
    dialog.editFloppy->setText(QString::fromStdString(rig.root + "/floppy/old-"));
    dialog.BitBtnOKClick();
    EXPECT_TRUE(fs::exists(rig.dir / "floppy/old-qubrixel"));
    EXPECT_TRUE(fs::exists(rig.dir / "floppy/old-qubrixel.HLP"));
}

TEST(CopyGameWindow, ExistingCopiesAreAskedForOneByOneAndAMissingHelpIsReported) {
    Rig rig;
    rig.Write("floppy/qubrixel", "old program", 0755);
    rig.Write("floppy/qubrixel.HLP", "old help", 0644);
    TfrmCopyGame dialog(rig.services);
    dialog.show();
    // Answers are used up in order: no for the program, yes for the help file. A refusal skips
    // that one file and does not end the run, so the old program stays while the help is replaced.
    rig.boxes.answers = {false, true};
    dialog.BitBtnOKClick();
    EXPECT_EQ(
        rig.Texts(),
        (std::vector<std::string>{
            "Confirm: File \"" + rig.root + "/floppy/qubrixel\" already exists.  Replace?",
            "Confirm: File \"" + rig.root + "/floppy/qubrixel.HLP\" already exists.  Replace?"}));
    EXPECT_EQ(FileBytes(rig.dir / "floppy/qubrixel"), "old program");
    EXPECT_EQ(FileBytes(rig.dir / "floppy/qubrixel.HLP"), "<html>help</html>");

    Rig missing;
    // The missing help file gets its own box, and the program is copied all the same.
    fs::remove(missing.dir / "games/qubrixel.HLP");
    TfrmCopyGame second(missing.services);
    second.show();
    second.BitBtnOKClick();
    EXPECT_EQ(missing.Texts(), std::vector<std::string>{"Error: File \"" + missing.root +
                                                        "/games/qubrixel.HLP\" does not exist"});
    EXPECT_TRUE(fs::exists(missing.dir / "floppy/qubrixel"));
}

TEST(CopyGameWindow, AnInstallationCopiesItsHelpFromWhereItIs) {
    Rig rig;
    Installed installed(rig);
    TfrmCopyGame dialog(installed.services);
    dialog.show();
    EXPECT_EQ(Text(dialog.editFileName1), "qubrixel");
    // A whole path, because the help does not lie in the folder shown in editPath. On the floppy
    // it still becomes plain "qubrixel.HLP", so the directory part is dropped when the target name
    // is built.
    EXPECT_EQ(Text(dialog.editFileName2), rig.root + "/usr/share/qubrixel/qubrixel.HLP");
    EXPECT_EQ(Text(dialog.editPath), rig.root + "/usr/bin/");
    dialog.BitBtnOKClick();
    // The text behind << is evaluated when the check fails, and then at least one box exists, so
    // the index 0 is valid.
    EXPECT_TRUE(rig.boxes.shown.empty()) << rig.Texts()[0];
    EXPECT_EQ(FileBytes(rig.dir / "floppy/qubrixel.HLP"), "<html>installed help</html>");
    EXPECT_TRUE(FileBytes(rig.dir / "floppy/qubrixel") == std::string(5000, 'p'));
}

TEST(CopyGameWindow, WithNoMediumMountedNothingIsCopiedAndTheBoxSaysWhy) {
    Rig rig;
    // The services were built before this line, yet the window sees the change, because it asks
    // the rig's own drives object.
    rig.drives.floppy.clear();
    fs::create_directories(rig.dir / "work");
    const fs::path previous = fs::current_path();
    // With an empty prefix the target would be the bare name "qubrixel", relative to the working
    // directory. A fresh empty directory makes such a stray copy visible.
    fs::current_path(rig.dir / "work");
    TfrmCopyGame dialog(rig.services);
    dialog.show();
    EXPECT_EQ(Text(dialog.editFloppy), "");
    dialog.BitBtnOKClick();
    fs::current_path(previous);
    // One box for the whole run, not one for each of the two files.
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{std::string("Error: ") + EmptyFloppyError});
    EXPECT_TRUE(fs::is_empty(rig.dir / "work")) << "nothing in the working directory";
    EXPECT_FALSE(dialog.BitBtnOK->isEnabled() || dialog.BitBtnCancel->isEnabled());
}

TEST(MaintenanceWindows, TheNameCheckFindsAFieldWithoutANameAndTwoButtonsAlike) {
    QWidget window;
    auto* first = new QPushButton(QStringLiteral("OK"), &window);
    first->setObjectName(QStringLiteral("first"));
    auto* second = new QPushButton(QStringLiteral("OK"), &window);
    second->setObjectName(QStringLiteral("second"));
    auto* edit = new QLineEdit(&window);
    edit->setObjectName(QStringLiteral("edit"));
    // The two findings are the nameless edit field and the pair of buttons both called "OK"; the
    // pair counts once.
    EXPECT_EQ(UnnamedOrAlikeControls(&window).size(), 2u);
    edit->setAccessibleName(QStringLiteral("Destination"));
    // Renaming one of the pair is enough. The visible text of both stays "OK", so the check goes
    // by the accessible name where one is set.
    second->setAccessibleName(QStringLiteral("OK again"));
    EXPECT_EQ(UnnamedOrAlikeControls(&window), std::vector<std::string>{});
}

TEST(MaintenanceWindows, AScreenReaderCallsEveryFieldByWhatItHolds) {
    Rig rig;
    TfrmInstallGame install(rig.services);
    // None of the three windows is shown in this test, so the names have to be in place as soon as
    // the constructor is done.
    EXPECT_EQ(UnnamedOrAlikeControls(&install), std::vector<std::string>{});
    EXPECT_EQ(install.editPath->accessibleName(), "Destination");
    TfrmCopyGame copy(rig.services);
    EXPECT_EQ(UnnamedOrAlikeControls(&copy), std::vector<std::string>{});
    EXPECT_EQ(copy.editFloppy->accessibleName(), "Destination");
    TfrmCopyFile progress(rig.time, rig.files, rig.boxes);
    EXPECT_EQ(UnnamedOrAlikeControls(&progress), std::vector<std::string>{});
}

TEST(InstallGameWindow, OpensWithItsDefaultsAndTheFocusOnThePath) {
    Rig rig;
    TfrmInstallGame dialog(rig.services);
    EXPECT_EQ(dialog.windowTitle(), "Install game on another disk/directory");
    dialog.show();
    EXPECT_EQ(Text(dialog.editFileName1), rig.root + "/games/qubrixel");
    EXPECT_EQ(Text(dialog.editFileName2), rig.root + "/games/qubrixel.HLP");
    EXPECT_EQ(Text(dialog.editPath), QDir::homePath().toStdString() + "/qubrixel/");
    EXPECT_TRUE(dialog.chkboxCreateGroup->isChecked());
    EXPECT_EQ(Text(dialog.editGroupName), "Qubrixel");
    // focusWidget() tells which child has the focus within this window, even if the window is not
    // the active one, so the check does not depend on the desktop activating it.
    EXPECT_EQ(dialog.focusWidget(), dialog.editPath);
    EXPECT_FALSE(dialog.editFileName1->isEnabled());
    EXPECT_EQ(dialog.Label3->text().toStdString(),
              "NOTE: After the files are installed this program will terminate.  You should then "
              "restart the program from the hard disk.");
}

TEST(InstallGameWindow, AnInstallationOffersAndCopiesItsHelpFromWhereItIs) {
    Rig rig;
    Installed installed(rig);
    TfrmInstallGame dialog(installed.services);
    dialog.show();
    EXPECT_EQ(Text(dialog.editFileName1), rig.root + "/usr/bin/qubrixel");
    EXPECT_EQ(Text(dialog.editFileName2), rig.root + "/usr/share/qubrixel/qubrixel.HLP");
    dialog.editPath->setText(QString::fromStdString(rig.root + "/e/q/"));
    // Leaves the menus out, so the test covers the copying alone. The directory e/q does not exist
    // yet and is made by the installation.
    dialog.chkboxCreateGroup->setChecked(false);
    dialog.BitBtnOKClick();
    EXPECT_TRUE(rig.boxes.shown.empty()) << rig.Texts()[0];
    EXPECT_EQ(FileBytes(rig.dir / "e/q/qubrixel.HLP"), "<html>installed help</html>");
}

TEST(InstallGameWindow, InstallsMakesTheMenuEntriesAndEndsTheProgram) {
    Rig rig;
    TfrmInstallGame dialog(rig.services);
    dialog.show();
    // No closing slash here: the installation takes the text as a directory and adds the separator
    // itself, unlike the copy window, which uses its prefix as typed. The program ends up at
    // ".../e/games/qubrixel/qubrixel".
    dialog.editPath->setText(QString::fromStdString(rig.root + "/e/games/qubrixel"));
    dialog.BitBtnOKClick();
    EXPECT_TRUE(rig.boxes.shown.empty()) << rig.Texts()[0];
    EXPECT_FALSE(dialog.BitBtnOK->isEnabled() || dialog.BitBtnCancel->isEnabled());
    EXPECT_EQ(FileBytes(rig.dir / "e/games/qubrixel/qubrixel"), std::string(5000, 'p'));
    EXPECT_EQ(FileBytes(rig.dir / "e/games/qubrixel/qubrixel.HLP"), "<html>help</html>");
    // The file name is taken from the manager's own function, so the test does not depend on how
    // group and item are turned into a name.
    const fs::path item =
        rig.dir / "xdg/data/applications" / XdgProgramManager::ItemFileName("Qubrixel", "Qubrixel");
    EXPECT_NE(FileBytes(item).find("Exec=\"" + rig.root + "/e/games/qubrixel/qubrixel\""),
              std::string::npos);
    // The end of the program is a request noted by the rig's pump, so the test process itself goes
    // on.
    EXPECT_TRUE(rig.pump.QuitRequested());
}

TEST(InstallGameWindow, ATargetSpeltWithDoubleSlashesOrDotsIsMadeAsMkdirPWould) {
    // Doubled slashes, a detour through a directory that does not exist yet, and a mix of both
    // without a closing slash.
    for (const std::string target : {"/e/new//games//", "/e/a/../b/", "/e/c/./d/..//d"}) {
        Rig rig;
        TfrmInstallGame dialog(rig.services);
        dialog.show();
        dialog.editPath->setText(QString::fromStdString(rig.root + target));
        dialog.chkboxCreateGroup->setChecked(false);
        dialog.BitBtnOKClick();
        EXPECT_TRUE(rig.boxes.shown.empty()) << target << ": " << rig.Texts()[0];
        // The files are looked up under the spelling that was typed. The system walks such a path
        // part by part, so finding "e/a/../b/qubrixel" also proves that e/a was made, as mkdir -p
        // would do.
        const std::string dir = rig.root + target + (target.ends_with('/') ? "" : "/");
        EXPECT_TRUE(FileBytes(dir + "qubrixel") == std::string(5000, 'p')) << target;
        EXPECT_EQ(FileBytes(dir + "qubrixel.HLP"), "<html>help</html>") << target;
        EXPECT_TRUE(rig.pump.QuitRequested()) << target;
    }
    Rig file;
    file.Write("e/taken", "a file", 0644);
    TfrmInstallGame dialog(file.services);
    dialog.show();
    // The path needs a directory where the file e/taken lies. The installation stops there with a
    // single box: nothing is copied, the program does not end and the file keeps its content.
    dialog.editPath->setText(QString::fromStdString(file.root + "/e/taken/../taken/q/"));
    dialog.BitBtnOKClick();
    EXPECT_EQ(file.Texts(), std::vector<std::string>{"Error: File exists"}) << "a file in the way";
    EXPECT_FALSE(file.pump.QuitRequested());
    EXPECT_EQ(FileBytes(file.dir / "e/taken"), "a file");
}

TEST(InstallGameWindow, MenuFailuresShowTheirBoxesAndTheProgramGoesOn) {
    // One failure in each row: menu directories that cannot be made, a quotation mark in the group
    // name, and a quotation mark in the target directory.
    const struct {
        const char* group;
        const char* target;
        bool writable;
        std::string box;
    } cases[] = {
        {"Qubrixel", "/e/q/", false, "Program Manager not responding"},
        {"Board \"games\"", "/e/q/", true, "Cannot create Program Group \"Board \"games\"\""},
        {"Qubrixel", "/e/a\"b/", true, "Unable to create Program Item \"/e/a\"b/qubrixel\""},
    };
    for (const auto& c : cases) {
        Rig rig;
        if (!c.writable) {
            // With a plain file at xdg, no directory below it can be created.
            std::ofstream(rig.dir / "xdg") << "a file where the menus should go";
        }
        TfrmInstallGame dialog(rig.services);
        dialog.show();
        dialog.editPath->setText(QString::fromStdString(rig.root + c.target));
        dialog.editGroupName->setText(c.group);
        dialog.BitBtnOKClick();
        std::string box = c.box;
        // The table cannot know the temporary root, so it is inserted behind the quotation mark
        // that opens the path: "/e/a"b/qubrixel" becomes "<root>/e/a"b/qubrixel". The other two
        // messages contain no such path and stay as they are.
        if (const auto at = box.find("\"/e/"); at != std::string::npos) {
            box.insert(at + 1, rig.root);
        }
        EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Error: " + box});
        // Unlike a full success, a menu failure must not end the program, although both files are
        // already in place.
        EXPECT_FALSE(rig.pump.QuitRequested());
        EXPECT_TRUE(fs::exists(rig.root + c.target + "qubrixel")) << "the copies stay";
        std::error_code error;
        // The directory may be missing or may exist without entries. Its existence is tested first
        // because is_empty throws on a path that is not there.
        EXPECT_FALSE(fs::exists(rig.dir / "xdg/data/applications", error) &&
                     !fs::is_empty(rig.dir / "xdg/data/applications"))
            << "no entry written";
    }
}

TEST(UnInstallGameWindow, ListsTheFourNamesInOrderAndTheDirectory) {
    FakeModulePath module("/home/player/qubrixel/qubrixel");
    // The window gets no file system, just the path of the program, and derives the names it lists
    // from that. The path therefore need not exist.
    TfrmUnInstallGame dialog(module);
    EXPECT_EQ(dialog.windowTitle(), "Instruction for removing program");
    dialog.show();
    const std::vector<std::pair<QLabel*, std::string>> names = {
        {dialog.lblFilenameExe, "qubrixel"},
        {dialog.lblFilenameIni, "qubrixel.INI"},
        {dialog.lblFilenameHlp, "qubrixel.HLP"},
        {dialog.lblFilenameGid, "qubrixel.GID"},
    };
    // Starting at 0 makes the first label lie below the upper edge as well; after that each label
    // must be lower than the one before it, which fixes the order on screen.
    int top = 0;
    for (const auto& [label, name] : names) {
        EXPECT_EQ(label->text().toStdString(), name);
        EXPECT_GT(label->y(), top) << name;
        top = label->y();
    }
    EXPECT_EQ(dialog.Label3->text().toStdString(),
              "(this hidden file may have been created by the Help system)");
    EXPECT_EQ(dialog.Label3->y(), dialog.lblFilenameGid->y());
    EXPECT_EQ(dialog.lblPath->text().toStdString(), "/home/player/qubrixel/");
    // A reader skips one-word labels: OK, which has the focus, says the files and the folder.
    EXPECT_EQ(dialog.BitBtnOK->accessibleDescription().toStdString(),
              "Files to delete by hand: qubrixel, qubrixel.INI, qubrixel.HLP, qubrixel.GID, in "
              "the directory /home/player/qubrixel/");
}

TEST(UnInstallGameWindow, AnInstallationNamesItsSettingsAndHelpWhereTheyAre) {
    Rig rig;
    Installed installed(rig);
    // The second argument is optional. Without it the four names stand bare beside the program's
    // folder, as in the test above; with it the settings and the help carry their full paths.
    TfrmUnInstallGame dialog(installed.module, &installed.locations);
    dialog.show();
    EXPECT_EQ(dialog.lblFilenameExe->text().toStdString(), "qubrixel");
    // Made from the configuration directory, a folder named after the program and the settings
    // file: "/home/.config" gives "/home/.config/qubrixel/qubrixel.INI".
    EXPECT_EQ(dialog.lblFilenameIni->text().toStdString(),
              rig.root + "/home/.config/qubrixel/qubrixel.INI");
    EXPECT_EQ(dialog.lblFilenameHlp->text().toStdString(),
              rig.root + "/usr/share/qubrixel/qubrixel.HLP");
    // The index file is named beside the help file, not beside the program.
    EXPECT_EQ(dialog.lblFilenameGid->text().toStdString(),
              rig.root + "/usr/share/qubrixel/qubrixel.GID");
    EXPECT_EQ(dialog.lblPath->text().toStdString(), rig.root + "/usr/bin/");
    // A full path makes this label much longer than the bare name, so the note can no longer rely
    // on the space to its right. It must neither cover the label nor reach down to Label2.
    EXPECT_FALSE(dialog.Label3->geometry().intersects(dialog.lblFilenameGid->geometry()))
        << "the note beside the index stays readable";
    EXPECT_LT(dialog.Label3->geometry().bottom(), dialog.Label2->y());
}

struct NoPrinter : TextPrinter {
    // Reports success without printing, which is enough here because FormWindows needs a printer
    // to be built and no command in this test prints.
    PrintResult PrintLines(const std::vector<std::string>&, const PrintFont&) override {
        return PrintResult::Printed;
    }
};

TEST(MaintenanceWindows, TheMenuCommandsOpenTheirDialogsModally) {
    Rig rig;
    NoPrinter printer;
    FormWindows windows(printer, rig.boxes, rig.services.module);
    // Has to come before the Show calls, as it hands over the services the maintenance windows are
    // built from.
    windows.AttachMaintenance(rig.services);
    std::vector<std::string> titles;
    // Must be called before the command that opens a dialog: that call does not return until the
    // dialog is closed. The zero timer waits in the queue and fires inside the dialog's own event
    // loop.
    const auto closeNext = [&] {
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                titles.push_back(modal->windowTitle().toStdString());
                // The cast holds because the windows opened here are dialogs. reject() ends the
                // modal loop the way Cancel does, so the Show call returns and the next command
                // can follow.
                static_cast<QDialog*>(modal)->reject();
            }
        });
    };
    closeNext();
    windows.ShowInstallGame();
    closeNext();
    windows.ShowCopyGame();
    closeNext();
    windows.ShowUninstallGame();
    EXPECT_EQ(titles, (std::vector<std::string>{"Install game on another disk/directory",
                                                "Copying game from hard disk to floppy",
                                                "Instruction for removing program"}));
    EXPECT_TRUE(rig.boxes.shown.empty());
    EXPECT_FALSE(fs::exists(rig.dir / "floppy/qubrixel")) << "cancel copies nothing";
}

} // namespace
} // namespace qubrixel

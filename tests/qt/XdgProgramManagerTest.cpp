// SPDX-License-Identifier: MIT
#include "qt/XdgProgramManager.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;
using namespace qubrixel::testing;

// Drives the program manager that turns bracketed commands such as CreateGroup and AddItem into
// XDG menu files, desktop entries and a help link, all below a temporary directory. MenuRig fills
// that directory with a small program and a help file, then connects, creates the group and adds
// the two items, in that order. The tests read the written files back, pass them to the system's
// validators through the shell, or launch an entry with gio and look at what the started script
// left behind.
std::string Run(const std::string& command, int& status) {
    std::string output;
    // Standard error is folded into the pipe, so a validator's complaints end up in the returned
    // text. If no pipe can be opened, status keeps the caller's value; callers start it at -1 so
    // that a command that never ran is not taken for a success.
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            output += buffer;
        }
        // This is the raw wait status, not the exit code: on Linux an exit with 1 arrives as 256.
        // Comparing it with 0 is enough to tell success from failure.
        status = ::pclose(pipe);
    }
    return output;
}

// Asks the shell itself, so the lookup follows the same PATH that later commands run with. The
// name is inserted unquoted and must therefore be a plain word.
bool HasTool(const std::string& tool) {
    int status = -1;
    Run("command -v " + tool, status);
    return status == 0;
}

// Makes one shell word of any path. Nothing is special between single quotes except the quote
// itself, which closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& path) {
    std::string quoted = "'";
    for (char c : path) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Everything the manager wrote (files and links), relative to the temporary directory.
std::vector<std::string> Written(const TempDir& dir) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
        // A link is tested for by itself because is_regular_file follows links: one whose target
        // is gone would otherwise drop out of the list.
        if (entry.is_regular_file() || entry.is_symlink()) {
            files.push_back(entry.path().lexically_relative(dir.Path()).string());
        }
    }
    // Directory iteration has no fixed order, so the list is sorted to be comparable with a
    // literal vector, whose elements must then be in sorted order too.
    std::sort(files.begin(), files.end());
    return files;
}

// Each desktop entry passes desktop-file-validate, the menu file xmllint.
void ExpectValid(const TempDir& dir) {
    for (const std::string& file : Written(dir)) {
        // The rig's own program and help file, and the link to the help, are not desktop files, so
        // no validator applies to them.
        if (file.starts_with("install/") || file.starts_with("data/qubrixel/help/")) {
            continue;
        }
        const std::string path = (dir.Path() / file).string();
        int status = -1;
        if (file.ends_with(".menu")) {
            // xmllint is optional: without it the menu file goes unchecked while the desktop
            // entries are still validated.
            if (HasTool("xmllint")) {
                const std::string out = Run("xmllint --noout " + ShellQuoted(path), status);
                EXPECT_EQ(status, 0) << file << "\n" << out;
            }
            continue;
        }
        const std::string out = Run("desktop-file-validate " + ShellQuoted(path), status);
        EXPECT_EQ(status, 0) << file << "\n" << out;
        // Empty output is required as well as status 0, so a mere warning from the validator also
        // fails the test.
        EXPECT_EQ(out, "") << file;
    }
}

// One temporary installation with its own manager. The member order matters: pm is built from
// paths inside dir, so dir must be declared first.
struct MenuRig {
    TempDir dir{"menus"};
    XdgProgramManager pm{{(dir / "data").string(), (dir / "config").string()}};
    std::string installDir;

    explicit MenuRig(const std::string& installName = "qubrixel") {
        // The trailing slash lets the tests append a file name directly to installDir.
        installDir = (dir / "install" / installName).string() + "/";
        fs::create_directories(installDir);
        std::ofstream(installDir + "qubrixel") << "#!/bin/sh\n";
        ::chmod((installDir + "qubrixel").c_str(), 0755);
        std::ofstream(installDir + "qubrixel.HLP") << "<html></html>";
    }
    // Stops at the first refused command. The group has to come before the items, because the
    // manager refuses an AddItem while no group exists. The paths go into the commands unescaped,
    // so an install name must not hold a double quote.
    bool Install(const std::string& group) {
        return pm.Connect() && pm.Execute("[CreateGroup(\"" + group + "\")]") &&
               pm.Execute("[AddItem(\"" + installDir + "qubrixel\",\"Qubrixel\")]") &&
               pm.Execute("[AddItem(\"" + installDir + "qubrixel.HLP\",\"Qubrixel Help\")]");
    }
    std::string Entry(const std::string& group, const std::string& title) const {
        return FileBytes(dir / "data/applications" / XdgProgramManager::ItemFileName(group, title));
    }
    // Where the help item's link to the help file lies.
    std::string HelpLink(const std::string& group) const {
        // The link shares the stem of the help item's desktop entry: the last 8 characters,
        // ".desktop", are cut off and ".html" takes their place.
        const std::string entry = XdgProgramManager::ItemFileName(group, "Qubrixel Help");
        return (dir / "data/qubrixel/help" / (entry.substr(0, entry.size() - 8) + ".html"))
            .string();
    }
};

void SkipWithoutValidator() {
    if (!HasTool("desktop-file-validate")) {
        GTEST_SKIP() << "desktop-file-validate is not installed (desktop-file-utils)";
    }
}

// Brackets, commas, dollar signs and backquotes inside a quoted argument are plain text. The
// doubled backslash in the C++ literal is one backslash followed by an n, and the parser hands
// both on without turning them into a newline.
TEST(ProgmanCommand, OnlyOneWellFormedCommandParses) {
    const auto group = ParseProgmanCommand("[CreateGroup(\"Board [games], $HOME `x` \\n\")]");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->name, "CreateGroup");
    EXPECT_EQ(group->arguments, std::vector<std::string>{"Board [games], $HOME `x` \\n"});
    const auto item = ParseProgmanCommand("[AddItem(\"/a/b\",\"Qubrixel Help\")]");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->arguments, (std::vector<std::string>{"/a/b", "Qubrixel Help"}));

    // The grammar has no slack: a blank outside the quotes, a trailing newline, a second command,
    // an unquoted or absent argument and a quote inside an argument each make the whole string
    // fail.
    for (const char* bad :
         {"", "[CreateGroup(\"a\")", "[CreateGroup(\"a\")] ", " [CreateGroup(\"a\")]",
          "[CreateGroup(\"a\")][CreateGroup(\"b\")]", "[CreateGroup(\"a\"b\")]",
          "[CreateGroup(\"a)]", "[CreateGroup(a)]", "[CreateGroup()]", "[(\"a\")]",
          "[CreateGroup (\"a\")]", "[CreateGroup(\"a\", \"b\")]", "[CreateGroup(\"a\",)]",
          "CreateGroup(\"a\")", "[CreateGroup(\"a\")]\n"}) {
        EXPECT_FALSE(ParseProgmanCommand(bad)) << bad;
    }
}

TEST(XdgProgramManager, TheDefaultsBecomeAValidSubmenuWithTwoEntries) {
    SkipWithoutValidator();
    MenuRig rig;
    ASSERT_TRUE(rig.Install("Qubrixel"));
    const std::string stem = XdgProgramManager::GroupFileStem("Qubrixel");
    // The comparison is with the complete list, so a stray or leftover file fails the test just as
    // an absent one does.
    EXPECT_EQ(
        Written(rig.dir),
        (std::vector<std::string>{
            "config/menus/applications-merged/" + stem + ".menu",
            "data/applications/" + XdgProgramManager::ItemFileName("Qubrixel", "Qubrixel"),
            "data/applications/" + XdgProgramManager::ItemFileName("Qubrixel", "Qubrixel Help"),
            "data/desktop-directories/" + stem + ".directory",
            fs::path(rig.HelpLink("Qubrixel")).lexically_relative(rig.dir.Path()).string(),
            "install/qubrixel/qubrixel", "install/qubrixel/qubrixel.HLP"}));
    ExpectValid(rig.dir);
    const std::string program = rig.Entry("Qubrixel", "Qubrixel");
    EXPECT_NE(program.find("\nName=Qubrixel\n"), std::string::npos) << program;
    EXPECT_NE(program.find("\nExec=\"" + rig.installDir + "qubrixel\"\n"), std::string::npos)
        << program;
    const std::string help = rig.Entry("Qubrixel", "Qubrixel Help");
    EXPECT_NE(help.find("\nExec=xdg-open \"" + rig.HelpLink("Qubrixel") + "\"\n"),
              std::string::npos)
        << help;
    // read_symlink returns the stored target without following it, which shows that the link holds
    // the absolute path of the installed help file.
    EXPECT_EQ(fs::read_symlink(rig.HelpLink("Qubrixel")), rig.installDir + "qubrixel.HLP");
    const std::string menu =
        FileBytes(rig.dir / "config/menus/applications-merged" / (stem + ".menu"));
    EXPECT_NE(menu.find("<Directory>" + stem + ".directory</Directory>"), std::string::npos);
    // The program must come before the help, in the order the items were added, and the match
    // includes the exact line breaks and indentation.
    EXPECT_NE(menu.find("<Include>\n      <Filename>" +
                        XdgProgramManager::ItemFileName("Qubrixel", "Qubrixel") +
                        "</Filename>\n      <Filename>" +
                        XdgProgramManager::ItemFileName("Qubrixel", "Qubrixel Help") +
                        "</Filename>\n    </Include>"),
              std::string::npos)
        << menu;
    EXPECT_NE(FileBytes(rig.dir / "data/desktop-directories" / (stem + ".directory"))
                  .find("\nName=Qubrixel\n"),
              std::string::npos);
}

// In the second case the leading blank becomes \s, the newline \n, the tab \t and the backslash
// two backslashes, while blanks further inside stay as they are. Shell syntax and non-ASCII
// letters pass through unchanged.
TEST(XdgProgramManager, HostileNamesAndPathsArePlainTextInValidFiles) {
    SkipWithoutValidator();
    const struct {
        std::string group;
        std::string dir;
        std::string name; // the group's Name line
        std::string exec; // the program's Exec value after the install directory's parent
    } cases[] = {
        {"Games [1], (2); %f", "plain", "Games [1], (2); %f", ""},
        {" two\nlines\tand\\ back", "a$HOME`id`", "\\stwo\\nlines\\tand\\\\ back", ""},
        {"Spiele für Würfel", "with \\ back\\slash", "Spiele für Würfel", ""},
        {"$(rm -rf ~)", "new\nline; 100% 'q' ~", "$(rm -rf ~)", ""},
    };
    for (const auto& c : cases) {
        // A fresh rig per case keeps the files of one group from being validated again with the
        // next.
        MenuRig rig(c.dir);
        ASSERT_TRUE(rig.Install(c.group)) << c.group;
        ExpectValid(rig.dir);
        const std::string directory =
            FileBytes(rig.dir / "data/desktop-directories" /
                      (XdgProgramManager::GroupFileStem(c.group) + ".directory"));
        EXPECT_NE(directory.find("\nName=" + c.name + "\n"), std::string::npos) << directory;
        // The expected value comes from DesktopEntryExec itself, so this shows just that the entry
        // uses it for the real path; the literal comparisons after the loop pin down the escaping.
        EXPECT_NE(rig.Entry(c.group, "Qubrixel")
                      .find("\nExec=" + DesktopEntryExec(rig.installDir + "qubrixel", true) + "\n"),
                  std::string::npos);
    }
    // The exact escapes: quoting for the command line, then the string escapes.
    EXPECT_EQ(DesktopEntryExec("/g/a\"b`c$d\\e\ng", true),
              "\"/g/a\\\\\"b\\\\`c\\\\$d\\\\\\\\e\\ng\"");
    // A path with a percent sign is not named as the program. The shell is, and it gets the path
    // as $0 and replaces itself with it; undoing both layers of escapes leaves exec "$0" as the
    // script. The percent sign is doubled because a single one starts a field code in an Exec
    // line.
    EXPECT_EQ(DesktopEntryExec("/g/100%", true),
              "/bin/sh -c \"exec \\\\\"\\\\$0\\\\\"\" \"/g/100%%\"");
    EXPECT_EQ(DesktopEntryExec("/g/help.HLP", false), "xdg-open \"/g/help.HLP\"");
}

// GIO refused an entry whose program path holds "%" ("Unable to load application
// information"): it looks for the program before it undoes the doubled "%".
TEST(XdgProgramManager, AProgramWhosePathHoldsPercentLaunchesThroughGio) {
    SkipWithoutValidator();
    if (!HasTool("gio")) {
        GTEST_SKIP() << "gio is not installed (libglib2.0-bin)";
    }
    for (const std::string dir : {"a%b", "100% $HOME `id` \\ 'q' %f"}) {
        MenuRig rig(dir);
        const fs::path launched = rig.dir / "launched";
        // The program is replaced by a script that records its own path and its argument count.
        // Rewriting the file keeps the executable mode that MenuRig gave it.
        std::ofstream(rig.installDir + "qubrixel") << "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$#\" > "
                                                   << ShellQuoted(launched.string()) << "\n";
        ASSERT_TRUE(rig.Install("Qubrixel")) << dir;
        ExpectValid(rig.dir);
        const fs::path entry =
            rig.dir / "data/applications" / XdgProgramManager::ItemFileName("Qubrixel", "Qubrixel");
        int status = -1;
        // The qualification is needed: a test body is a member of a class derived from
        // ::testing::Test, whose own Run would be found first.
        const std::string out = qubrixel::Run("gio launch " + ShellQuoted(entry.string()), status);
        EXPECT_EQ(status, 0) << dir << ": " << out;
        // The program may still be starting when gio returns, so its output file is awaited for up
        // to 5 seconds, 100 waits of 50 ms.
        for (int i = 0; i < 100 && !fs::exists(launched); ++i) {
            ::usleep(50000);
        }
        // The path must arrive unchanged, and the 0 shows that no part of it was split off or
        // expanded into an argument.
        EXPECT_EQ(FileBytes(launched), rig.installDir + "qubrixel|0") << dir;
    }
}

// The help item as a desktop opens it: xdg-open there is "gio open", which types a file by
// its name; ".HLP" is WinHelp's, for which no handler is set here, and the HTML handler is a
// stand-in browser that writes down what it was given.
TEST(XdgProgramManager, TheHelpItemOpensTheHelpAsHtml) {
    if (!HasTool("gio")) {
        GTEST_SKIP() << "gio is not installed (libglib2.0-bin)";
    }
    MenuRig rig;
    // A recognisable body, so that the last comparison proves that this very file was reached.
    std::ofstream(rig.installDir + "qubrixel.HLP") << "<html><body>The rules</body></html>";
    ASSERT_TRUE(rig.Install("Qubrixel"));
    const fs::path bin = rig.dir / "bin";
    const fs::path opened = rig.dir / "opened";
    fs::create_directories(bin);
    // Stands in front of any installed xdg-open because bin comes first in the PATH given below.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexec gio open \"$1\"\n";
    std::ofstream(bin / "browser")
        << "#!/bin/sh\nprintf '%s' \"$1\" > " << ShellQuoted(opened.string()) << "\n";
    ::chmod((bin / "xdg-open").c_str(), 0755);
    ::chmod((bin / "browser").c_str(), 0755);
    // This has to follow Install: MenuRig creates nothing but the install directory, so
    // data/applications exists only after the manager has run.
    std::ofstream(rig.dir / "data/applications/browser.desktop")
        << "[Desktop Entry]\nType=Application\nName=Browser\nExec=" << (bin / "browser").string()
        << " %f\nMimeType=text/html;\n";
    fs::create_directories(rig.dir / "config");
    std::ofstream(rig.dir / "config/mimeapps.list")
        << "[Default Applications]\ntext/html=browser.desktop\n";

    const fs::path entry = rig.dir / "data/applications" /
                           XdgProgramManager::ItemFileName("Qubrixel", "Qubrixel Help");
    int status = -1;
    // The overrides apply to this one command, so the test process keeps its environment. They
    // point gio at the rig's entries and default handlers, while /usr/share still supplies the
    // system's shared data.
    const std::string out =
        qubrixel::Run("env PATH=" + ShellQuoted(bin.string() + ":" + std::getenv("PATH")) +
                          " XDG_DATA_HOME=" + ShellQuoted((rig.dir / "data").string()) +
                          " XDG_CONFIG_HOME=" + ShellQuoted((rig.dir / "config").string()) +
                          " XDG_DATA_DIRS=/usr/share gio launch " + ShellQuoted(entry.string()),
                      status);
    EXPECT_EQ(status, 0) << out;
    for (int i = 0; i < 100 && !fs::exists(opened); ++i) {
        ::usleep(50000);
    }
    ASSERT_TRUE(fs::exists(opened)) << "the HTML handler never got the help: " << out;
    // The inner read yields the path the browser was given, the outer one the text found there, so
    // the link must lead to the help file's contents.
    EXPECT_EQ(FileBytes(FileBytes(opened)), "<html><body>The rules</body></html>");
}

// The manager is connected first, so a refusal is due to the command and not to a closed
// conversation. As no CreateGroup in the list succeeds, the AddItem with a good path and title
// finds no group.
TEST(XdgProgramManager, WhatCannotBeWrittenFaithfullyIsRefusedAndNothingIsWritten) {
    MenuRig rig;
    ASSERT_TRUE(rig.pm.Connect());
    const std::string exe = rig.installDir + "qubrixel";
    for (const std::string& command : {
             std::string("[CreateGroup(\"a\"b\")]"),                  // a quote in the name
             std::string("[CreateGroup(\"a\")][CreateGroup(\"b\")]"), // a name that adds one
             std::string("[CreateGroup(\"a\",\"b\")]"),               // a name with a comma
             std::string("[CreateGroup(\"\")]"),                      // nothing to show
             std::string("[CreateGroup(\"bell\a\")]"),                // a control character
             std::string("[CreateGroup(\"\xC3\")]"),                  // not UTF-8
             std::string("[CreateGroup(\"\xC0\xAF\")]"),              // overlong
             std::string("[DeleteGroup(\"Qubrixel\")]"),              // unknown
             std::string("[AddItem(\"" + exe + "\",\"Qubrixel\")]"),  // no group yet
             std::string("[AddItem(\"" + exe + "\",\"a\",\"b\")]"),   // a path with a quote
             std::string("[CreateGroup(\"nul\0x\")]", 20),            // a NUL inside
         }) {
        EXPECT_FALSE(rig.pm.Execute(command)) << command;
    }
    // These are the rig's own two files. Directories made by Connect would not show, since Written
    // lists files and links.
    std::vector<std::string> expected = {"install/qubrixel/qubrixel",
                                         "install/qubrixel/qubrixel.HLP"};
    EXPECT_EQ(Written(rig.dir), expected);

    // Nothing goes before the conversation is open.
    MenuRig closed;
    EXPECT_FALSE(closed.pm.Execute("[CreateGroup(\"Qubrixel\")]"));
}

TEST(XdgProgramManager, UnwritableMenuDirectoriesMeanNotResponding) {
    TempDir dir("unwritable");
    std::ofstream(dir / "file") << "x";
    // The data directory would lie below a regular file, so it cannot be created, whatever rights
    // the user running the test has.
    XdgProgramManager underFile({(dir / "file/share").string(), (dir / "config").string()});
    EXPECT_FALSE(underFile.Connect());
    EXPECT_FALSE(underFile.Execute("[CreateGroup(\"Qubrixel\")]"));
    // Empty locations must be refused and not be taken as relative to the working directory.
    XdgProgramManager noHome({"", ""});
    EXPECT_FALSE(noHome.Connect());
}

TEST(XdgProgramManager, TheEnvironmentChoosesTheDirectories) {
    // Copies the value, because the pointer from getenv may not survive the setenv calls below. An
    // empty optional tells an unset variable from one set to an empty text.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto data = keep("XDG_DATA_HOME");
    const auto config = keep("XDG_CONFIG_HOME");
    const auto home = keep("HOME");
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    // The relative XDG_CONFIG_HOME is ignored in favour of .config below HOME, while the absolute
    // XDG_DATA_HOME is taken as it stands.
    XdgLocations locations = XdgLocationsFromEnvironment();
    EXPECT_EQ(locations.dataHome, "/data");
    EXPECT_EQ(locations.configHome, "/home/player/.config");
    ::unsetenv("XDG_DATA_HOME");
    locations = XdgLocationsFromEnvironment();
    EXPECT_EQ(locations.dataHome, "/home/player/.local/share");
    // Restores the environment for later tests in the same process. The checks above are EXPECTs,
    // which do not leave the function, so a failed one still gets here.
    for (const auto& [name, value] :
         {std::pair{"XDG_DATA_HOME", data}, std::pair{"XDG_CONFIG_HOME", config},
          std::pair{"HOME", home}}) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
}

} // namespace
} // namespace qubrixel

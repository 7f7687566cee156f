// SPDX-License-Identifier: MIT
#include "qt/IniProfile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;

// Each test gets its own fixture and temporary directory. The settings file does not exist until a
// test or the profile writes it, so tests can also check that nothing was created.
class IniProfileTest : public ::testing::Test {
protected:
    void WriteFile(const std::string& bytes) const {
        std::ofstream(file_, std::ios::binary) << bytes;
    }
    std::string FileBytes() const { return testing::FileBytes(file_); }
    std::vector<std::string> DirectoryEntries() const { return temp_.Entries(); }
    // The default fallback is a text no test stores, which tells a missing key from one present
    // with an empty value.
    std::string Read(const std::string& section, const std::string& key,
                     const std::string& fallback = "<none>") {
        return profile_.ReadString(file_, section, key, fallback);
    }

    // The order of these members matters: they are initialised as declared, dir_ refers to the
    // path held by temp_, and file_ is built from dir_.
    testing::TempDir temp_{"qubrixel-ini"};
    const fs::path& dir_ = temp_.Path();
    std::string file_ = (dir_ / "qubrixel.INI").string();
    IniProfile profile_;
};

// Holds one of each oddity: mixed letter case, blanks round key and value, a second "=", a comment
// containing "=", an empty value and a line without "=". The tests compare it byte for byte, so a
// change here also changes the expected text of the rewrite test.
const char* const kHandWritten = "; written by hand\n"
                                 "[Human_vs_Comp]\n"
                                 "  1name =  Ann Lee  \n"
                                 "1SOUNDMOVE=C:\\SND\\A.WAV+\n"
                                 "EQUATION=a=b=c\n"
                                 "; a comment=not a key\n"
                                 "EMPTY=\n"
                                 "NOEQUALS\n"
                                 "\n"
                                 "[COMP_VS_COMP]\n"
                                 "1NAME=COMP #1\n";

TEST_F(IniProfileTest, ReadsAHandWrittenFile) {
    WriteFile(kHandWritten);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"HUMAN_VS_COMP", "1NAME", "Ann Lee"}, // letter case, spaces trimmed
        {"human_vs_comp", "1Name", "Ann Lee"}, // either way round
        {"HUMAN_VS_COMP", "1SOUNDMOVE", "C:\\SND\\A.WAV+"},
        {"HUMAN_VS_COMP", "EQUATION", "a=b=c"},     // split at the first "="
        {"HUMAN_VS_COMP", "EMPTY", ""},             // present but empty is not missing
        {"HUMAN_VS_COMP", "; a comment", "<none>"}, // comments hold no keys
        {"HUMAN_VS_COMP", "NOEQUALS", "<none>"},
        {"HUMAN_VS_COMP", "2NAME", "<none>"},  // missing key
        {"HUMAN_VS_HUMAN", "1NAME", "<none>"}, // missing section
        {"COMP_VS_COMP", "1NAME", "COMP #1"},  // keys stay in their own section
        {"COMP_VS_COMP", "EQUATION", "<none>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.section, c.key), c.expected) << c.section << " / " << c.key;
    }
    // A file that does not exist is no error for a reader: the caller's fallback comes back.
    EXPECT_EQ(profile_.ReadString(dir_ / "absent.INI", "HUMAN_VS_COMP", "1NAME", "fallback"),
              "fallback");
    EXPECT_TRUE(profile_.FileExists(file_));
    EXPECT_FALSE(profile_.FileExists((dir_ / "absent.INI").string()));
    EXPECT_FALSE(profile_.FileExists(dir_.string())); // a directory is no settings file
}

TEST_F(IniProfileTest, ReadsCrLfLinesAndCutsLongValuesAt255) {
    const std::string longValue(300, 'v');
    WriteFile("[S]\r\nKEY=value\r\nLONG=" + longValue + "\r\nLAST=no line end");
    EXPECT_EQ(Read("S", "KEY"), "value");
    EXPECT_EQ(Read("S", "LONG"), longValue.substr(0, 255));
    EXPECT_EQ(Read("S", "LAST"), "no line end");
    // The cut at 255 applies to the fallback as well, so a caller gets no longer text whether or
    // not the key exists.
    EXPECT_EQ(Read("S", "MISSING", longValue), longValue.substr(0, 255));
}

TEST_F(IniProfileTest, WritesCreateTheFileAndKeepKeysInTheOrderWritten) {
    EXPECT_TRUE(profile_.WriteString(file_, "ONE", "B", "2"));
    EXPECT_TRUE(profile_.WriteString(file_, "TWO", "X", "x"));
    // "one" finds the section [ONE], and the new key goes after B: keys are neither sorted nor
    // given a second section.
    EXPECT_TRUE(profile_.WriteString(file_, "one", "A", "1"));
    // Matches the existing B whatever its case. The value is replaced in place, and the key keeps
    // its spelling in the file.
    EXPECT_TRUE(profile_.WriteString(file_, "ONE", "b", "two"));
    EXPECT_EQ(FileBytes(), "[ONE]\nB=two\nA=1\n\n[TWO]\nX=x\n");
    EXPECT_EQ(Read("one", "B"), "two");
}

TEST_F(IniProfileTest, WritesKeepEveryOtherLineByteForByte) {
    WriteFile(kHandWritten);
    EXPECT_TRUE(profile_.WriteString(file_, "HUMAN_VS_COMP", "1NAME", "Bo"));
    // The new key goes after the section's last line that holds a key, EMPTY=, and so before
    // NOEQUALS and the blank line.
    EXPECT_TRUE(profile_.WriteString(file_, "HUMAN_VS_COMP", "2NAME", "Cy"));
    EXPECT_TRUE(profile_.WriteString(file_, "COMP_VS_COMP", "2NAME", "COMP #2"));
    EXPECT_TRUE(profile_.WriteString(file_, "HUMAN_VS_HUMAN", "1NAME", "P1"));
    // The line written anew loses its blanks but keeps the key as spelled by hand: "  1name =  Ann
    // Lee  " becomes "1name=Bo". A section not yet in the file is added at the end after an empty
    // line.
    EXPECT_EQ(FileBytes(), "; written by hand\n"
                           "[Human_vs_Comp]\n"
                           "1name=Bo\n"
                           "1SOUNDMOVE=C:\\SND\\A.WAV+\n"
                           "EQUATION=a=b=c\n"
                           "; a comment=not a key\n"
                           "EMPTY=\n"
                           "2NAME=Cy\n"
                           "NOEQUALS\n"
                           "\n"
                           "[COMP_VS_COMP]\n"
                           "1NAME=COMP #1\n"
                           "2NAME=COMP #2\n"
                           "\n"
                           "[HUMAN_VS_HUMAN]\n"
                           "1NAME=P1\n");
}

TEST_F(IniProfileTest, RewritingACrLfFileKeepsItsLineEnds) {
    // The last line has no line end. It must gain one before C=3 follows, or the two would run
    // together as "B=2C=3".
    WriteFile("[S]\r\nA=1\r\n\r\n[T]\r\nB=2");
    EXPECT_TRUE(profile_.WriteString(file_, "S", "A", "one"));
    EXPECT_TRUE(profile_.WriteString(file_, "T", "C", "3"));
    EXPECT_TRUE(profile_.WriteString(file_, "U", "D", "4"));
    EXPECT_EQ(FileBytes(), "[S]\r\nA=one\r\n\r\n[T]\r\nB=2\r\nC=3\r\n\r\n[U]\r\nD=4\r\n");
}

TEST_F(IniProfileTest, ADuplicatedSectionIsReadAndWrittenAtItsFirstPlace) {
    // Otherwise a save would go where the next load never looks.
    WriteFile("[S]\nA=1\n[s]\nA=2\nB=3\n");
    EXPECT_EQ(Read("S", "A"), "1");
    // B stands only under the second [s], which is not searched even when the first lacks the key.
    EXPECT_EQ(Read("S", "B"), "<none>");
    EXPECT_TRUE(profile_.WriteString(file_, "s", "A", "4"));
    EXPECT_TRUE(profile_.WriteString(file_, "S", "B", "5"));
    EXPECT_EQ(FileBytes(), "[S]\nA=4\nB=5\n[s]\nA=2\nB=3\n");
    EXPECT_EQ(Read("S", "B"), "5");
}

TEST_F(IniProfileTest, AReadOnlyFileRefusesWritesAndStaysAsItWas) {
    WriteFile(kHandWritten);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read);
    // Holds even for root, who could write the file anyway.
    EXPECT_FALSE(profile_.WriteString(file_, "HUMAN_VS_COMP", "1NAME", "Bo"));
    EXPECT_EQ(FileBytes(), kHandWritten);
    // Neither the bytes nor the permission bits may change, and the listing after this shows no
    // temporary file left over.
    EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"qubrixel.INI"});
}

TEST_F(IniProfileTest, AWriteFailingPartWayLeavesTheFileWholeAndNoTemporaryFile) {
    WriteFile(kHandWritten);
    // The profile takes the function that writes the bytes. This one stores the first half and
    // then reports failure, as a full disk might.
    IniProfile failing([](int fd, const std::string& bytes) {
        IniProfile::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        return false;
    });
    EXPECT_FALSE(failing.WriteString(file_, "HUMAN_VS_COMP", "1NAME", "Bo"));
    EXPECT_EQ(FileBytes(), kHandWritten);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"qubrixel.INI"});

    EXPECT_FALSE(failing.WriteString(file_, "NEW", "K", "v")); // nor does a new file appear
    // The same for a path with no file yet: the failed write must not leave a half-written new
    // one.
    EXPECT_FALSE(failing.WriteString((dir_ / "new.INI").string(), "NEW", "K", "v"));
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"qubrixel.INI"});
}

TEST_F(IniProfileTest, ARewriteKeepsThePermissionBits) {
    WriteFile("[S]\nA=1\n");
    // Bits a newly created file would hardly get by itself, so a rewrite that replaced the file
    // without carrying them over would show.
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file_, perms);
    EXPECT_TRUE(profile_.WriteString(file_, "S", "A", "2"));
    EXPECT_EQ(fs::status(file_).permissions(), perms);
    EXPECT_EQ(FileBytes(), "[S]\nA=2\n");
}

TEST_F(IniProfileTest, AWriteThroughALinkChangesTheLinkedFile) {
    const auto target = dir_ / "real.INI";
    std::ofstream(target) << "[S]\nA=1\n";
    fs::create_symlink(target, file_);
    EXPECT_TRUE(profile_.WriteString(file_, "S", "A", "2"));
    // The link must still be a link: replacing the path itself would leave real.INI with its old
    // value and cut the tie between them.
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(Read("S", "A"), "2");
}

TEST_F(IniProfileTest, WritesThatCannotBeStoredFailAndCreateNothing) {
    // Missing parent directories are not made; the empty listing checked further down would show
    // them.
    const std::string missingDir = (dir_ / "no" / "such" / "q.INI").string();
    EXPECT_FALSE(profile_.WriteString(missingDir, "S", "A", "1"));
    EXPECT_FALSE(profile_.WriteString("", "S", "A", "1"));
    // Line breaks or separators would turn one value into other keys or sections.
    EXPECT_FALSE(profile_.WriteString(file_, "S", "A", "1\n[EVIL]\nB=2"));
    EXPECT_FALSE(profile_.WriteString(file_, "S", "A", "1\r"));
    // The line "A=B=1" would read back as key A with the value "B=1", since the first "=" splits
    // it.
    EXPECT_FALSE(profile_.WriteString(file_, "S", "A=B", "1"));
    EXPECT_FALSE(profile_.WriteString(file_, "S]X", "A", "1"));
    EXPECT_FALSE(profile_.WriteString(file_, "S", "  ", "1"));
    // Keys and sections no line reads back as themselves.
    for (const char* key : {" A", "A ", "\tA", "[A", ";A", "#A", ""}) {
        EXPECT_FALSE(profile_.WriteString(file_, "S", key, "1")) << '"' << key << '"';
    }
    for (const char* section : {" S", "S\t"}) {
        EXPECT_FALSE(profile_.WriteString(file_, section, "A", "1")) << '"' << section << '"';
    }
    // One refused entry refuses the whole rewrite.
    EXPECT_FALSE(profile_.WriteStrings(file_, "S", {{"A", "1"}, {";B", "2"}}));
    EXPECT_TRUE(DirectoryEntries().empty());
    // What it does accept, it reads back.
    EXPECT_TRUE(profile_.WriteString(file_, "S", "A;B#C[D]", " x = y "));
    EXPECT_EQ(Read("S", "A;B#C[D]"), "x = y");
}

TEST_F(IniProfileTest, ALoneCrEndsALine) {
    // Three kinds of line end in one file: a lone CR, CR LF and LF. The CR inside "Al\rice"
    // therefore ends B's value at "Al" and makes "ice" a line of its own, without a key.
    WriteFile("[S]\rA=1\rB=Al\rice\r\n[T]\nC=3");
    EXPECT_EQ(Read("S", "A"), "1");
    EXPECT_EQ(Read("S", "B"), "Al");
    EXPECT_EQ(Read("T", "C"), "3");
    // The read value writes back; the other lines keep their bytes and line ends.
    EXPECT_TRUE(profile_.WriteString(file_, "S", "B", Read("S", "B")));
    EXPECT_TRUE(profile_.WriteString(file_, "S", "D", "4"));
    // D goes after B, the section's last key, and takes the lone CR as its line end; "ice" keeps
    // its place behind it.
    EXPECT_EQ(FileBytes(), "[S]\rA=1\rB=Al\rD=4\rice\r\n[T]\nC=3");
}

TEST_F(IniProfileTest, SeveralKeysAreReadAndWrittenInOnePass) {
    WriteFile("[S]\nA=1\nB=2\n[T]\nA=9\n");
    // The values come back in the order asked for, not the order in the file, with nullopt for a
    // missing key, so the caller matches them by position.
    const auto values = profile_.ReadStrings(file_, "s", {"b", "A", "C"});
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], "2");
    EXPECT_EQ(values[1], "1");
    EXPECT_EQ(values[2], std::nullopt);
    EXPECT_TRUE(profile_.WriteStrings(file_, "S", {{"A", "one"}, {"C", "3"}, {"D", "4"}}));
    EXPECT_TRUE(profile_.WriteStrings(file_, "U", {{"E", "5"}, {"F", "6"}}));
    // C and D follow B in the order given. The file had no empty line before [T] and gets none
    // there; only the added section [U] is set off by one.
    EXPECT_EQ(FileBytes(), "[S]\nA=one\nB=2\nC=3\nD=4\n[T]\nA=9\n\n[U]\nE=5\nF=6\n");
}

TEST_F(IniProfileTest, AWriteRemovesTheTemporaryFilesOfDeadWritersOnly) {
    // A child that has exited and been reaped: its pid names no process.
    const pid_t dead = ::fork();
    // The child leaves through _exit, so it neither goes on with the test nor runs exit handlers
    // or writes out buffered output a second time.
    if (dead == 0) {
        ::_exit(0);
    }
    // fork gives -1 on failure, which must not end up in the file names. The wait after this is
    // needed because an exited child keeps its pid until it is reaped.
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    // Builds the name of a temporary file: pid 123 and serial "0" give ".qubrixel.INI.tmp123-0".
    const auto temp = [](pid_t pid, const char* serial) {
        return ".qubrixel.INI.tmp" + std::to_string(pid) + "-" + serial;
    };
    // These must survive the write: two carry the pid of a running process, and the others miss
    // the pattern by an empty serial, a letter in the serial or the absent leading dot.
    const std::vector<std::string> kept = {
        temp(::getppid(), "0"),                           // a live instance's write in progress
        temp(::getpid(), "7"),                            // this process's own
        ".qubrixel.INI.tmp" + std::to_string(dead) + "-", // not a name we make
        ".qubrixel.INI.tmp" + std::to_string(dead) + "-1x",
        "qubrixel.INI.tmp" + std::to_string(dead) + "-1",
    };
    for (const auto& name : kept) {
        std::ofstream(dir_ / name) << "x";
    }
    // The leftovers of the dead writer, one cut off in the middle and one empty. The name decides,
    // not the content.
    std::ofstream(dir_ / temp(dead, "0")) << "[S]\nA=";
    std::ofstream(dir_ / temp(dead, "12")) << "";
    std::ofstream(dir_ / (".other.INI.tmp" + std::to_string(dead) + "-1")) << "x"; // another file's
    fs::create_directory(dir_ / temp(dead, "3")); // not a file: left alone

    EXPECT_TRUE(profile_.WriteString(file_, "S", "A", "1"));
    std::vector<std::string> expected = kept;
    expected.push_back("qubrixel.INI");
    expected.push_back(temp(dead, "3"));
    // Sorted on both sides because a directory lists its entries in no fixed order.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> entries = DirectoryEntries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
}

TEST_F(IniProfileTest, OnlyTheFileUpToTheBoundIsReadAndAWriteNeverCutsALongerFile) {
    const std::string text = "[S]\nA=1\n";
    const std::size_t bound = IniProfile::MaxFileBytes;
    // A comment line that fills the file up to the bound exactly, then one key more.
    const std::string filler = ";" + std::string(bound - text.size() - 2, 'x') + "\n";
    WriteFile(text + filler);
    ASSERT_EQ(fs::file_size(file_), bound);
    EXPECT_TRUE(profile_.WriteString(file_, "S", "B", "2")); // at the bound: still written
    // B goes after A=1, ahead of the filler, as a comment line holds no key. The file is now 4
    // bytes over the bound: the limit is on what is read before the rewrite.
    EXPECT_TRUE(FileBytes() == text + "B=2\n" + filler);     // not printed: megabytes

    // Over the bound: the line "B=22" crosses it, so it is not read as the cut "B=2"; and
    // the write fails rather than drop what lies past the bound.
    WriteFile(text + filler.substr(3) + "B=22\n");
    const std::string over = FileBytes();
    ASSERT_EQ(over.size(), bound + 2);
    EXPECT_EQ(Read("S", "A"), "1");
    EXPECT_EQ(Read("S", "B"), "<none>");
    EXPECT_FALSE(profile_.WriteString(file_, "S", "A", "3"));
    EXPECT_TRUE(FileBytes() == over);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"qubrixel.INI"});
}

TEST_F(IniProfileTest, AHugeSparseFileIsReadFromItsStartAndNeverRewritten) {
    WriteFile("[S]\nA=1\n[T]\nB=2\n");
    // The braces make the shift 64 bits wide; 2 << 30 in a 32-bit int would overflow.
    fs::resize_file(file_, std::uintmax_t{2} << 30); // a hole of NULs up to 2 GB
    EXPECT_EQ(Read("T", "B"), "2");
    EXPECT_FALSE(profile_.WriteString(file_, "S", "A", "3"));
    // The refused write must leave the size alone: a rewrite from the part that was read would
    // shrink the file to a fraction.
    EXPECT_EQ(fs::file_size(file_), std::uintmax_t{2} << 30);
    EXPECT_EQ(Read("S", "A"), "1");
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"qubrixel.INI"});
}

TEST_F(IniProfileTest, TheCleanupLeavesOtherUsersTemporaryFilesAlone) {
    // Giving a file to another user by chown takes root, so the test is skipped for others.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make a file that another user owns";
    }
    const pid_t dead = ::fork();
    if (dead == 0) {
        ::_exit(0);
    }
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    // Both names carry the same dead pid and differ in the serial alone, so the owner set by chown
    // is what decides between them.
    const fs::path others = dir_ / (".qubrixel.INI.tmp" + std::to_string(dead) + "-0");
    const fs::path own = dir_ / (".qubrixel.INI.tmp" + std::to_string(dead) + "-1");
    std::ofstream(others) << "x";
    std::ofstream(own) << "x";
    ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);

    EXPECT_TRUE(profile_.WriteString(file_, "S", "A", "1"));
    EXPECT_TRUE(fs::exists(others));
    EXPECT_FALSE(fs::exists(own));
}

TEST_F(IniProfileTest, AReadOnlyDirectoryMakesCreatingTheFileFail) {
    // Permission bits do not hold root back, so the write below would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may create files in any directory";
    }
    // Read and search stay allowed and only writing is taken away, so the lookup still works and
    // it is creating an entry that fails.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(profile_.WriteString(file_, "S", "A", "1"));
    EXPECT_FALSE(profile_.FileExists(file_));
}

} // namespace
} // namespace qubrixel

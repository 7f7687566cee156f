// SPDX-License-Identifier: MIT
#include "qt/IniProfile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;

class IniProfileTest : public ::testing::Test {
protected:
    void WriteFile(const std::string& bytes) const {
        std::ofstream(file_, std::ios::binary) << bytes;
    }
    std::string FileBytes() const { return testing::FileBytes(file_); }
    std::vector<std::string> DirectoryEntries() const { return temp_.Entries(); }
    std::string Read(const std::string& section, const std::string& key,
                     const std::string& fallback = "<none>") {
        return profile_.ReadString(file_, section, key, fallback);
    }

    testing::TempDir temp_{"qubrixel-ini"};
    const fs::path& dir_ = temp_.Path();
    std::string file_ = (dir_ / "qubrixel.INI").string();
    IniProfile profile_;
};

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
    EXPECT_EQ(Read("S", "MISSING", longValue), longValue.substr(0, 255));
}

TEST_F(IniProfileTest, WritesCreateTheFileAndKeepKeysInTheOrderWritten) {
    EXPECT_TRUE(profile_.WriteString(file_, "ONE", "B", "2"));
    EXPECT_TRUE(profile_.WriteString(file_, "TWO", "X", "x"));
    EXPECT_TRUE(profile_.WriteString(file_, "one", "A", "1"));
    EXPECT_TRUE(profile_.WriteString(file_, "ONE", "b", "two"));
    EXPECT_EQ(FileBytes(), "[ONE]\nB=two\nA=1\n\n[TWO]\nX=x\n");
    EXPECT_EQ(Read("one", "B"), "two");
}

TEST_F(IniProfileTest, WritesKeepEveryOtherLineByteForByte) {
    WriteFile(kHandWritten);
    EXPECT_TRUE(profile_.WriteString(file_, "HUMAN_VS_COMP", "1NAME", "Bo"));
    EXPECT_TRUE(profile_.WriteString(file_, "HUMAN_VS_COMP", "2NAME", "Cy"));
    EXPECT_TRUE(profile_.WriteString(file_, "COMP_VS_COMP", "2NAME", "COMP #2"));
    EXPECT_TRUE(profile_.WriteString(file_, "HUMAN_VS_HUMAN", "1NAME", "P1"));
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
    EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"qubrixel.INI"});
}

TEST_F(IniProfileTest, AWriteFailingPartWayLeavesTheFileWholeAndNoTemporaryFile) {
    WriteFile(kHandWritten);
    IniProfile failing([](int fd, const std::string& bytes) {
        IniProfile::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        return false;
    });
    EXPECT_FALSE(failing.WriteString(file_, "HUMAN_VS_COMP", "1NAME", "Bo"));
    EXPECT_EQ(FileBytes(), kHandWritten);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"qubrixel.INI"});

    EXPECT_FALSE(failing.WriteString(file_, "NEW", "K", "v")); // nor does a new file appear
    EXPECT_FALSE(failing.WriteString((dir_ / "new.INI").string(), "NEW", "K", "v"));
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"qubrixel.INI"});
}

TEST_F(IniProfileTest, ARewriteKeepsThePermissionBits) {
    WriteFile("[S]\nA=1\n");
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
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(Read("S", "A"), "2");
}

TEST_F(IniProfileTest, WritesThatCannotBeStoredFailAndCreateNothing) {
    const std::string missingDir = (dir_ / "no" / "such" / "q.INI").string();
    EXPECT_FALSE(profile_.WriteString(missingDir, "S", "A", "1"));
    EXPECT_FALSE(profile_.WriteString("", "S", "A", "1"));
    // Line breaks or separators would turn one value into other keys or sections.
    EXPECT_FALSE(profile_.WriteString(file_, "S", "A", "1\n[EVIL]\nB=2"));
    EXPECT_FALSE(profile_.WriteString(file_, "S", "A", "1\r"));
    EXPECT_FALSE(profile_.WriteString(file_, "S", "A=B", "1"));
    EXPECT_FALSE(profile_.WriteString(file_, "S]X", "A", "1"));
    EXPECT_FALSE(profile_.WriteString(file_, "S", "  ", "1"));
    EXPECT_TRUE(DirectoryEntries().empty());
}

TEST_F(IniProfileTest, AReadOnlyDirectoryMakesCreatingTheFileFail) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may create files in any directory";
    }
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(profile_.WriteString(file_, "S", "A", "1"));
    EXPECT_FALSE(profile_.FileExists(file_));
}

} // namespace
} // namespace qubrixel

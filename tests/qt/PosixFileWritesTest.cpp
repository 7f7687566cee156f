// SPDX-License-Identifier: MIT
#include "qt/PosixFileSystem.h"

#include "support/SmallTmpfs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qubrixel {
namespace {

namespace fs = std::filesystem;
using namespace qubrixel::testing;

// The tests run PosixFileSystem against real files in a temporary directory, covering path
// comparison, reading, making directories and replacing files. Most replacement tests follow one
// path: WriteBytes lays down fixtures, CreateReplacement gives a writer, Write fills it, and it is
// then committed or dropped before bytes, mode bits and directory entries are compared. Save wraps
// that path for writes that keep a file's permissions, and SortedEntries shows whether a temporary
// was left behind. Checks that need a full or a read-only medium mount a small tmpfs and are
// skipped where it cannot be mounted.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Reads in pieces of at most 100 bytes until Read returns zero or less. The loop tests the reader
// first, so a failed open records a test failure and gives an empty string instead of
// dereferencing null.
std::string ReadAll(WritableFileSystem& files, const std::string& path) {
    std::string error;
    auto reader = files.OpenForReading(path, error);
    EXPECT_TRUE(reader) << error;
    std::string content;
    char buffer[100];
    for (std::ptrdiff_t n; reader && (n = reader->Read(buffer, sizeof buffer, error)) > 0;) {
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

unsigned Mode(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    // The mask keeps the set-user-ID, set-group-ID and sticky bits beside the nine ordinary ones,
    // so a 04755 that survived a copy would not compare equal to 0755.
    return info.st_mode & 07777u;
}

TEST(PosixFileWrites, EverySpellingOfAFileIsTheSameFile) {
    TempDir dir("same");
    fs::create_directory(dir / "games");
    WriteBytes(dir / "games/qubrixel", "program");
    WriteBytes(dir / "games/other", "other");
    fs::create_symlink(dir / "games", dir / "link");
    fs::create_hard_link(dir / "games/qubrixel", dir / "hard");
    PosixFileSystem files;
    const std::string program = (dir / "games/qubrixel").string();
    // The first four spellings lead to the same directory entry, but "hard" is another entry for
    // the same inode. No tidying of the path text could match it, so the answer has to come from
    // the files themselves.
    for (const char* spelling : {"games/./qubrixel", "games//qubrixel", "link/qubrixel",
                                 "link/../games/qubrixel", "hard"}) {
        EXPECT_TRUE(files.IsSameFile(program, (dir / spelling).string())) << spelling;
    }
    EXPECT_FALSE(files.IsSameFile(program, (dir / "games/other").string()));
    // A path that names nothing is simply not the same file.
    EXPECT_FALSE(files.IsSameFile(program, (dir / "games/missing").string()));
    EXPECT_TRUE(files.IsOrdinaryFile(program));
    EXPECT_FALSE(files.IsOrdinaryFile((dir / "games").string()));
    // The directory question follows a symbolic link to its target.
    EXPECT_TRUE(files.IsExistingDirectory((dir / "link").string()));
    EXPECT_FALSE(files.IsExistingDirectory(program));
}

TEST(PosixFileWrites, AReadOnlySourceIsRead) {
    TempDir dir("readonly");
    WriteBytes(dir / "qubrixel", "program");
    // No write bit is left, so for an ordinary user the open succeeds only if it asks for reading
    // alone.
    fs::permissions(dir / "qubrixel", fs::perms::owner_read | fs::perms::group_read);
    PosixFileSystem files;
    EXPECT_EQ(ReadAll(files, (dir / "qubrixel").string()), "program");

    // Root writes any file whatever its bits; a read-only medium stops root too.
    SmallTmpfs medium(dir / "medium", "64k");
    if (!medium.Mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here; read-only medium not tried";
    }
    // The file has to be written before MakeReadOnly, since afterwards the medium would refuse it.
    WriteBytes(medium.Path() / "qubrixel", "on the medium");
    ASSERT_TRUE(medium.MakeReadOnly());
    EXPECT_EQ(ReadAll(files, (medium.Path() / "qubrixel").string()), "on the medium");
}

TEST(PosixFileWrites, AReplacementAppearsOnlyWhenCommitted) {
    TempDir dir("replace");
    WriteBytes(dir / "qubrixel", "older copy");
    PosixFileSystem files;
    const std::string target = (dir / "qubrixel").string();
    std::string error;
    {
        // This writer leaves its scope without Commit. Its destruction must discard the temporary
        // and leave the older copy as it was.
        auto dropped = files.CreateReplacement(target, 0, error);
        ASSERT_TRUE(dropped) << error;
        ASSERT_TRUE(dropped->Write("half", 4, error));
    }
    EXPECT_EQ(FileBytes(dir / "qubrixel"), "older copy");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"qubrixel"}) << "no temporary file left";

    auto kept = files.CreateReplacement(target, 0, error);
    ASSERT_TRUE(kept && kept->Write("new copy", 8, error) && kept->Commit(error)) << error;
    // Destroying a committed writer must not take the new file away again, so the checks come
    // after it.
    kept.reset();
    EXPECT_EQ(FileBytes(dir / "qubrixel"), "new copy");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"qubrixel"});
}

TEST(PosixFileWrites, TheCopyTakesTheExecuteBitsAndOnlyThose) {
    TempDir dir("modes");
    // The umask belongs to the whole process and shapes the mode of new files. Fixing it at 022
    // makes the expected modes independent of the environment.
    const mode_t mask = ::umask(022);
    const struct {
        // The expected mode is 0666 less the umask, which is 0644, plus the source's execute bits.
        // So 0700 adds 0100 and gives 0744, while 04755 adds 0111 and loses its set-user-ID bit,
        // giving 0755.
        unsigned source;
        unsigned copy;
    } cases[] = {{0755, 0755}, {04755, 0755}, {0700, 0744}, {0444, 0644}, {0600, 0644}};
    PosixFileSystem files;
    for (const auto& c : cases) {
        const fs::path source = dir / "source";
        // The source of the 0444 pass could not be opened for writing by an ordinary user in the
        // next pass, so each pass starts with a new file.
        fs::remove(source);
        WriteBytes(source, "x");
        ::chmod(source.c_str(), c.source);
        std::string error;
        auto reader = files.OpenForReading(source.string(), error);
        ASSERT_TRUE(reader) << error;
        // From the second pass on, the copy already exists with the mode of the pass before. Given
        // explicit execute bits, the writer must go by those and not by the old copy: 0755 becomes
        // 0744 in the third pass.
        auto writer =
            files.CreateReplacement((dir / "copy").string(), reader->ExecutePermissions(), error);
        ASSERT_TRUE(writer && writer->Commit(error)) << error;
        EXPECT_EQ(Mode(dir / "copy"), c.copy) << std::oct << c.source;
    }
    ::umask(mask);
}

TEST(PosixFileWrites, AFullDeviceFailsTheWriteAndKeepsTheOlderCopy) {
    TempDir dir("full");
    SmallTmpfs disk(dir / "floppy", "64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "cannot mount a small tmpfs here; the fake file system covers a full disk";
    }
    WriteBytes(disk.Path() / "qubrixel", "older copy");
    PosixFileSystem files;
    std::string error;
    auto writer = files.CreateReplacement((disk.Path() / "qubrixel").string(), 0111, error);
    ASSERT_TRUE(writer) << error;
    // A hundred blocks of 2048 bytes make 200 KiB, far more than the 64k medium holds, so a write
    // must fail before the loop runs out. The bound keeps the test finite if none does.
    const std::string block(2048, 'x');
    bool written = true;
    for (int i = 0; i < 100 && written; ++i) {
        written = writer->Write(block.data(), block.size(), error);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "No space left on device");
    // The partial temporary sits on the full medium until the writer is destroyed, so the
    // directory is inspected only after this.
    writer.reset();
    EXPECT_EQ(FileBytes(disk.Path() / "qubrixel"), "older copy");
    EXPECT_EQ(fs::directory_iterator(disk.Path())->path().filename(), "qubrixel");
    // The line above looks at the first entry only; the count shows that nothing lies beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.Path()), fs::directory_iterator()), 1);
}

// Each case reads 2048 of 5000 bytes, changes the file, then reads to the end and asks whether it
// changed. The untouched case guards against a reader that reports a change every time.
TEST(PosixFileWrites, ASourceWrittenToWhileItIsReadIsSeenChanged) {
    const struct {
        const char* name;
        // The change is a plain function pointer, which works because none of the lambdas captures
        // anything.
        void (*change)(const fs::path&);
        bool changed;
    } cases[] = {
        {"left alone", [](const fs::path&) {}, false},
        {"grown", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "more"; }, true},
        {"shrunk", [](const fs::path& f) { fs::resize_file(f, 100); }, true},
        {"rewritten in place",
         [](const fs::path& f) {
             // Opening for both input and output keeps the old content, where output alone would
             // truncate it. The size stays 5000, so a comparison of sizes would miss this change.
             std::fstream(f, std::ios::in | std::ios::out | std::ios::binary) << "yyyy";
         },
         true},
    };
    TempDir dir("changing");
    PosixFileSystem files;
    for (const auto& c : cases) {
        const fs::path source = dir / "qubrixel";
        WriteBytes(source, std::string(5000, 'x'));
        // An old time, so that a write now is a later one whatever the clock's grain.
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ::utimensat(AT_FDCWD, source.c_str(), old, 0);
        std::string error;
        auto reader = files.OpenForReading(source.string(), error);
        ASSERT_TRUE(reader) << error;
        char buffer[2048];
        ASSERT_EQ(reader->Read(buffer, sizeof buffer, error), 2048);
        c.change(source);
        while (reader->Read(buffer, sizeof buffer, error) > 0) {
        }
        EXPECT_EQ(reader->ChangedSinceOpened(), c.changed) << c.name;
    }
}

TEST(PosixFileWrites, AKilledWritersTemporaryFileIsRemovedByTheNextReplacement) {
    TempDir dir("killed");
    const std::string target = (dir / "qubrixel").string();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    // The child holds its uncommitted writer open in pause until SIGKILL ends it. No destructor
    // runs then, so the temporary is left behind.
    if (writer == 0) {
        PosixFileSystem files;
        std::string error;
        auto replacement = files.CreateReplacement(target, 0111, error);
        const bool written = replacement && replacement->Write("half a copy", 11, error);
        (void)!::write(ready[1], written ? "y" : "n", 1);
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(writer, 0);
    char answer = 0;
    // This blocks until the child reports, so the directory is not listed before the half-written
    // temporary exists.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(answer, 'y');
    const std::vector<std::string> left = dir.Entries();
    ASSERT_EQ(left.size(), 1u);
    // The name holds the writer's process id, which lets a later replacement find out whether that
    // writer still lives.
    EXPECT_TRUE(left[0].starts_with(".qubrixel.tmp" + std::to_string(writer) + "-")) << left[0];
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);

    // A live writer's temporary and a file of another name stay.
    const std::string live = ".qubrixel.tmp" + std::to_string(::getppid()) + "-7";
    WriteBytes(dir / live, "busy");
    // No process id stands between ".tmp" and the dash, so this is not the name of a temporary.
    WriteBytes(dir / ".qubrixel.tmp-notes", "mine");
    PosixFileSystem files;
    std::string error;
    auto replacement = files.CreateReplacement(target, 0, error);
    ASSERT_TRUE(replacement && replacement->Commit(error)) << error;
    std::vector<std::string> entries = dir.Entries();
    std::sort(entries.begin(), entries.end());
    // The dash sorts before digits, so the notes file comes ahead of the live temporary.
    EXPECT_EQ(entries, (std::vector<std::string>{".qubrixel.tmp-notes", live, "qubrixel"}));
}

// Replaces path with content through a saved file's replacement: its permissions kept.
std::string Save(WritableFileSystem& files, const fs::path& path, const std::string& content) {
    std::string error;
    // Passing nullopt asks for the existing file's whole mode to be kept, where a number gives
    // only execute bits for a copy.
    auto replacement = files.CreateReplacement(path.string(), std::nullopt, error);
    if (replacement && replacement->Write(content.data(), content.size(), error) &&
        replacement->Commit(error)) {
        // An empty string means success, so callers compare the result with "".
        return {};
    }
    // A failure that left no text gets one here, or it would look like success.
    return error.empty() ? "failed without a reason" : error;
}

// A directory iterator gives names in no particular order, so they are sorted to be compared with
// a fixed list.
std::vector<std::string> SortedEntries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PosixFileWrites, ASaveThroughLinksReplacesTheFileTheyLeadToAndKeepsItsMode) {
    TempDir dir("links");
    fs::create_directories(dir / "games");
    fs::create_directories(dir / "private");
    WriteBytes(dir / "private/game.QGM", "old");
    ::chmod((dir / "private/game.QGM").c_str(), 0600);
    // A relative link to a relative link, from another directory.
    fs::create_symlink("../private/game.QGM", dir / "games/inner");
    // A relative link is resolved from the directory it lies in, so "inner" means games/inner
    // whatever the current directory is.
    fs::create_symlink("inner", dir / "games/game.QGM");
    PosixFileSystem files;

    std::string error;
    auto replacement =
        files.CreateReplacement((dir / "games/game.QGM").string(), std::nullopt, error);
    ASSERT_TRUE(replacement) << error;
    ASSERT_TRUE(replacement->Write("new", 3, error)) << error;
    // The temporary lies beside the target, so the rename never crosses a file system.
    EXPECT_EQ(SortedEntries(dir / "games"), (std::vector<std::string>{"game.QGM", "inner"}));
    // Before the commit there are two entries: the old game and the temporary beside it.
    EXPECT_EQ(SortedEntries(dir / "private").size(), 2u);
    ASSERT_TRUE(replacement->Commit(error)) << error;
    replacement.reset();

    // Renaming over the path as given would have put an ordinary file in place of the link.
    EXPECT_TRUE(fs::is_symlink(dir / "games/game.QGM"));
    EXPECT_TRUE(fs::is_symlink(dir / "games/inner"));
    EXPECT_EQ(FileBytes(dir / "private/game.QGM"), "new");
    EXPECT_EQ(Mode(dir / "private/game.QGM"), 0600u);
    EXPECT_EQ(SortedEntries(dir / "private"), std::vector<std::string>{"game.QGM"});

    // Other modes stay too, execute bits included; a new file gets the usual ones.
    const mode_t mask = ::umask(022);
    // With the umask at 022, a kept 0666 shows that the mask is not applied to an existing file's
    // mode. The 0444 case works because a rename needs write permission on the directory, not on
    // the file replaced.
    for (const unsigned mode : {0640u, 0444u, 0750u, 0666u}) {
        ::chmod((dir / "private/game.QGM").c_str(), mode);
        EXPECT_EQ(Save(files, dir / "games/game.QGM", "again"), "");
        EXPECT_EQ(Mode(dir / "private/game.QGM"), mode) << std::oct << mode;
    }
    EXPECT_EQ(Save(files, dir / "games/fresh.QGM", "x"), "");
    // There was no file whose mode could be kept, so 0666 less the umask 022 gives 0644.
    EXPECT_EQ(Mode(dir / "games/fresh.QGM"), 0644u);
    ::umask(mask);
}

TEST(PosixFileWrites, ALinkToNothingIsFollowedAndOneToNoOrdinaryFileIsRefused) {
    TempDir dir("odd-links");
    PosixFileSystem files;
    // The target does not exist yet, so the save must create later.QGM and leave the link in
    // place.
    fs::create_symlink("later.QGM", dir / "dangling");
    EXPECT_EQ(Save(files, dir / "dangling", "made"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
    EXPECT_EQ(FileBytes(dir / "later.QGM"), "made");

    // Each link names the other, so following them would never end without a limit.
    fs::create_symlink("loop2", dir / "loop1");
    fs::create_symlink("loop1", dir / "loop2");
    EXPECT_EQ(Save(files, dir / "loop1", "x"), "Too many levels of symbolic links");

    // Renaming over the target would put a file in the place of a device or a pipe.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir / "to-pipe");
    fs::create_symlink("/dev/null", dir / "to-null");
    for (const char* name : {"pipe", "to-pipe", "to-null"}) {
        EXPECT_EQ(Save(files, dir / name, "x"), "Not an ordinary file") << name;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    fs::create_directory(dir / "folder");
    fs::create_symlink("folder", dir / "to-folder");
    EXPECT_EQ(Save(files, dir / "to-folder", "x"), "Is a directory");
    // The full listing shows that no refused save left a temporary, and that later.QGM is the only
    // file the saves added.
    EXPECT_EQ(SortedEntries(dir.Path()),
              (std::vector<std::string>{"dangling", "folder", "later.QGM", "loop1", "loop2", "pipe",
                                        "to-folder", "to-null", "to-pipe"}));
}

TEST(PosixFileWrites, TheNextWriteRemovesDeadWritersTemporariesOfEveryName) {
    // A child that has exited and been reaped: its pid names no process.
    const pid_t dead = ::fork();
    // The child leaves by _exit at once, so it does not go on to run the rest of the tests.
    if (dead == 0) {
        ::_exit(0);
    }
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    const std::string deadPid = std::to_string(dead);
    const std::string livePid = std::to_string(::getppid());
    TempDir dir("every-name");
    // None of these belongs to OTHER.QGM, the file written below, so the cleanup must go by the
    // form of the name and the process id in it. In the last one the first ".tmp" is followed by
    // 7, and only the last ".tmp" leads to the dead writer's id.
    const std::vector<std::string> gone = {
        ".GAME1.QGM.tmp" + deadPid + "-0", ".GAME2.QGM.tmp" + deadPid + "-41",
        ".qubrixel.INI.tmp" + deadPid + "-3",
        ".a.tmp7-1.tmp" + deadPid + "-2", // a file whose own name looks like a temporary
    };
    // After the live writer's file, each name breaks the pattern in one way: no leading dot, no
    // file name before ".tmp", no number after the dash, text after the number, or no resemblance
    // at all.
    const std::vector<std::string> kept = {
        ".GAME1.QGM.tmp" + livePid + "-0", // a live writer's
        "GAME1.QGM.tmp" + deadPid + "-0",  // names we never make
        ".tmp" + deadPid + "-0",
        ".GAME1.QGM.tmp" + deadPid + "-",
        ".GAME1.QGM.tmp" + deadPid + "-1.bak",
        "notes.txt",
    };
    PosixFileSystem files;
    // Both ways of writing clean up: a saved game and a copy.
    for (const bool copy : {false, true}) {
        // The first pass removes these files, so they are laid down again for the second.
        for (const auto& name : gone) {
            WriteBytes(dir / name, "half");
        }
        for (const auto& name : kept) {
            WriteBytes(dir / name, "keep");
        }
        std::string error;
        auto replacement =
            files.CreateReplacement((dir / "OTHER.QGM").string(),
                                    copy ? std::optional<unsigned>(0755) : std::nullopt, error);
        ASSERT_TRUE(replacement && replacement->Commit(error)) << error;
        std::vector<std::string> expected = kept;
        expected.push_back("OTHER.QGM");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(SortedEntries(dir.Path()), expected) << (copy ? "copy" : "save");
    }
}

TEST(PosixFileWrites, FailuresCarryTheSystemsText) {
    TempDir dir("fail");
    PosixFileSystem files;
    std::string error;
    // The parent "no" is missing too, and MakeDirectory does not create it on the way.
    EXPECT_FALSE(files.MakeDirectory((dir / "no/such").string(), error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(files.OpenForReading((dir / "missing").string(), error));
    EXPECT_EQ(error, "No such file or directory");
    // The temporary would lie in the missing directory, so the failure comes at creation, before
    // any Write.
    EXPECT_FALSE(files.CreateReplacement((dir / "no/such/file").string(), 0, error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_TRUE(files.MakeDirectory((dir / "made").string(), error));
    EXPECT_TRUE(fs::is_directory(dir / "made"));
}

} // namespace
} // namespace qubrixel

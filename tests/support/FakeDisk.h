// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileSystem.h"
#include "platform/ProgramManager.h"
#include "support/FakeFileSystem.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qubrixel::testing {

// Files in memory. Other spellings of a path can be made to name the same file; a disk of
// limited space fails a write part-way, as a full device does; every change is logged.
class FakeDisk : public WritableFileSystem {
public:
    struct File {
        std::string content;
        unsigned execute = 0;
    };

    // Lookups resolve aliases first, so the keys must be the final paths, not other spellings.
    std::map<std::string, File> files;
    std::set<std::string> directories;
    std::map<std::string, std::string> aliases; // another spelling -> the path it names
    std::set<std::string> unreadable;           // opening them fails
    std::set<std::string> refusedDirectories;   // making them fails
    std::set<std::string> specialFiles;         // pipes and devices
    std::set<std::string> changingSources;      // written to while they are read
    // Empty means unlimited. The amount is shared by all replacements open on this disk.
    std::optional<std::size_t> freeSpace;       // bytes left on the disk
    std::vector<std::string> log;               // "mkdir P", "replace P", "commit P"
    // One entry for each Read, with the size asked for rather than the size delivered, including
    // the final read that returns 0.
    std::vector<std::size_t> readRequests;

    bool IsOrdinaryFile(const std::string& path) const override {
        return files.contains(Resolve(path));
    }
    std::optional<std::string> ReadOrdinaryFile(const std::string& path, std::size_t limit,
                                                std::string_view stops) const override {
        // unreadable is matched against the spelling passed in, whereas the file itself is found
        // through Resolve.
        if (!IsOrdinaryFile(path) || unreadable.contains(path)) {
            return std::nullopt;
        }
        return FileStart(files.at(Resolve(path)).content, limit, stops);
    }
    bool IsExistingDirectory(const std::string& path) const override {
        return directories.contains(Resolve(path));
    }
    bool IsSpecialFile(const std::string& path) const override {
        return specialFiles.contains(Resolve(path));
    }
    bool IsSameFile(const std::string& first, const std::string& second) const override {
        // The first test makes two equal paths that name no file, or name a directory, compare as
        // different.
        return IsOrdinaryFile(first) && Resolve(first) == Resolve(second);
    }
    // Makes just the one directory, without requiring or creating its parents. An existing
    // directory is a failure too, and its error text wins over a refusal; only successes are
    // logged.
    bool MakeDirectory(const std::string& path, std::string& error) override {
        if (refusedDirectories.contains(path) || directories.contains(path)) {
            error = directories.contains(path) ? "File exists" : "Permission denied";
            return false;
        }
        directories.insert(path);
        log.push_back("mkdir " + path);
        return true;
    }
    std::unique_ptr<FileReader> OpenForReading(const std::string& path,
                                               std::string& error) override {
        if (unreadable.contains(path) || !IsOrdinaryFile(path)) {
            // A path listed in unreadable reports the input/output error even if no such file
            // exists.
            error = unreadable.contains(path) ? "Input/output error" : "No such file or directory";
            return nullptr;
        }
        const File& file = files.at(Resolve(path));
        // The reader takes its own copy of the content, so a later commit to the same path doesn't
        // change what it delivers.
        return std::make_unique<Reader>(*this, file.content, file.execute,
                                        changingSources.contains(path));
    }
    std::unique_ptr<FileReplacement> CreateReplacement(const std::string& path,
                                                       std::optional<unsigned> executePermissions,
                                                       std::string& error) override {
        // Logged at once, so a "replace" without a later "commit" shows an abandoned write. This
        // entry has the path as given, while the commit entry has the resolved one: with A an
        // alias of B, the log reads "replace A", "commit B".
        log.push_back("replace " + path);
        (void)error;
        const std::string target = Resolve(path);
        const auto old = files.find(target);
        // Without explicit permissions the new file keeps the execute bits of the one it replaces,
        // or gets 0 if there was none. An explicit 0 clears them.
        const unsigned kept = old == files.end() ? 0 : old->second.execute;
        return std::make_unique<Replacement>(*this, target, executePermissions.value_or(kept));
    }

    std::string Resolve(const std::string& path) const {
        const auto alias = aliases.find(path);
        // Follows one step only; an alias that names another alias is not resolved further.
        return alias == aliases.end() ? path : alias->second;
    }
    // Throws std::out_of_range if the file does not exist.
    std::string Content(const std::string& path) const { return files.at(Resolve(path)).content; }

private:
    class Reader : public FileReader {
    public:
        Reader(FakeDisk& fs, std::string content, unsigned execute, bool changing)
            : fs_(fs), content_(std::move(content)), execute_(execute), changing_(changing) {}
        std::ptrdiff_t Read(char* buffer, std::size_t size, std::string&) override {
            fs_.readRequests.push_back(size);
            // Content of 10 bytes read in requests of 4 gives 4, 4, 2 and then 0 for the end. at_
            // never passes the content size, so the subtraction cannot wrap.
            const std::size_t count = std::min(size, content_.size() - at_);
            std::copy_n(content_.data() + at_, count, buffer);
            at_ += count;
            return static_cast<std::ptrdiff_t>(count);
        }
        unsigned ExecutePermissions() const override { return execute_; }
        bool ChangedSinceOpened() const override { return changing_; }

    private:
        // A reference, so the disk must outlive its readers.
        FakeDisk& fs_;
        std::string content_;
        unsigned execute_;
        bool changing_;
        std::size_t at_ = 0;
    };

    class Replacement : public FileReplacement {
    public:
        Replacement(FakeDisk& fs, std::string path, unsigned execute)
            : fs_(fs), path_(std::move(path)), execute_(execute) {}
        // Gathers the data in memory; the target file is untouched until Commit.
        bool Write(const char* data, std::size_t size, std::string& error) override {
            // A piece that does not fit is refused whole. With 10 bytes free and writes of 4, the
            // third fails and leaves 2 free.
            if (fs_.freeSpace && *fs_.freeSpace < size) {
                error = "No space left on device";
                return false;
            }
            // Space is charged as data is written and is not given back when the replacement is
            // dropped or overwrites an old file.
            if (fs_.freeSpace) {
                *fs_.freeSpace -= size;
            }
            content_.append(data, size);
            return true;
        }
        bool Commit(std::string&) override {
            // Content and execute bits change together, and the file is created if it was absent.
            // Dropping the replacement without this call leaves the old file as it was.
            fs_.files[path_] = File{content_, execute_};
            fs_.log.push_back("commit " + path_);
            return true;
        }

    private:
        FakeDisk& fs_;
        std::string path_;
        unsigned execute_;
        std::string content_;
    };
};

// The program-group conversation as the commands it was handed; it refuses what the test
// says.
class RecordingProgramManager : public ProgramManager {
public:
    bool Connect() override {
        // Failed attempts count too, so a test can see retries.
        ++connects;
        return responding;
    }
    bool Execute(const std::string& command) override {
        // Recorded before the refusal is decided, so commands also holds the refused ones. A
        // refusal needs the exact command text and does not depend on Connect.
        commands.push_back(command);
        return !refused.contains(command);
    }

    bool responding = true;
    int connects = 0;
    std::set<std::string> refused;
    std::vector<std::string> commands;
};

} // namespace qubrixel::testing

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qubrixel {

// The files the program reads by a name the user typed. Only ordinary files count: a
// directory, device or pipe of that name is no file, so opening it can never block.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // An ordinary file of that name exists (symbolic links followed).
    virtual bool IsOrdinaryFile(const std::string& path) const = 0;
    // The start of the ordinary file: up to and including the first of the bytes in stops,
    // and never more than limit bytes, so a huge or sparse file is not read whole; nothing
    // when it cannot be read.
    virtual std::optional<std::string> ReadOrdinaryFile(const std::string& path, std::size_t limit,
                                                        std::string_view stops) const = 0;
};

// A file opened for reading only, read from its start in blocks.
class FileReader {
public:
    virtual ~FileReader() = default;
    // Up to size bytes into buffer: how many were read, 0 at the end, -1 on failure with
    // error set to the system's description.
    virtual std::ptrdiff_t Read(char* buffer, std::size_t size, std::string& error) = 0;
    // The file's execute permissions, the only ones a copy takes over.
    virtual unsigned ExecutePermissions() const = 0;
    // The file's size or modification time differs from when it was opened, or fewer or
    // more bytes were read than it held then: what was read matches no version of it.
    virtual bool ChangedSinceOpened() const = 0;
};

// A new content for a file, written beside it and put in its place only by Commit. Dropped
// without a successful Commit it leaves the file, or its absence, as it was.
class FileReplacement {
public:
    virtual ~FileReplacement() = default;
    // All size bytes, or false with error set (a full disk included).
    virtual bool Write(const char* data, std::size_t size, std::string& error) = 0;
    // Everything on the disk and the new file in the place of the old one.
    virtual bool Commit(std::string& error) = 0;
};

// The file operations of the installation and copy windows on top of the reads. Failures
// carry the system's description of what went wrong.
class WritableFileSystem : public FileSystem {
public:
    virtual bool IsExistingDirectory(const std::string& path) const = 0;
    // A pipe, device or socket of that name exists (symbolic links followed).
    virtual bool IsSpecialFile(const std::string& path) const = 0;
    // Both name one existing file, however they are spelt (links included).
    virtual bool IsSameFile(const std::string& first, const std::string& second) const = 0;
    // One directory whose parent exists.
    virtual bool MakeDirectory(const std::string& path, std::string& error) = 0;
    virtual std::unique_ptr<FileReader> OpenForReading(const std::string& path,
                                                       std::string& error) = 0;
    // A replacement for path, or for the file its symbolic links lead to (the links stay).
    // With no executePermissions the file keeps its permissions, as a saved file should; with
    // them (a copy's) its read and write bits stay and it gets those execute bits. A new file
    // gets the usual permissions. Its temporary file names the process that writes it; those
    // that writers which died left in that directory are removed first.
    virtual std::unique_ptr<FileReplacement>
    CreateReplacement(const std::string& path, std::optional<unsigned> executePermissions,
                      std::string& error) = 0;
};

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileNames.h"

#include <string>

namespace qubrixel {

class Control;
class CopyWindows;
class DriveMap;
class WritableFileSystem;
class MessageBoxes;
class MessagePump;
class ModulePath;
class ProgramManager;

// What the install dialog shows when it opens.
struct InstallDefaults {
    std::string fileName1; // the executable
    std::string fileName2; // its help file
    std::string path;      // the target directory
    bool createGroup = true;
    std::string groupName;
    std::string exeName; // the file names the copies get
    std::string helpName;
};

// homeDirectory gives the default target where the system has no drive C; helpFile is the
// program's own help file, with its directory.
InstallDefaults InstallFormDefaults(const ModulePath& module, const std::string& homeDirectory,
                                    const std::string& helpFile,
                                    PathStyle style = NativePathStyle());

// The dialog's fields as OK finds them.
struct InstallFields {
    std::string fileName1;
    std::string fileName2;
    std::string path;
    bool createGroup = true;
    std::string groupName;
    std::string exeName;
    std::string helpName;
};

struct InstallButtons {
    Control& BitBtnOK;
    Control& BitBtnCancel;
};

struct InstallServices {
    MessageBoxes& boxes;
    const DriveMap& drives;
    WritableFileSystem& files;
    ProgramManager& programManager;
    CopyWindows& copyWindows;
    MessagePump& pump;
};

// OK of the install dialog: checks the drives, makes the target directory, copies both
// files, makes the program group and its two items, and asks the program to end. Every
// failure shows its box and leaves the program running.
void InstallGameOK(const InstallFields& fields, InstallButtons buttons,
                   const InstallServices& services, PathStyle style = NativePathStyle());

// True for an existing directory; a final separator is ignored.
bool IsExistingDirectory(const WritableFileSystem& files, std::string path,
                         PathStyle style = NativePathStyle());
// Makes path and every missing directory above it, the top one first. Paths under three
// characters (a drive, a root) are left alone; a spelling that names a directory twice
// ("a//b", "a/../b") is no error. False with the system's description when a directory
// cannot be made.
bool CreateDirectoryPath(WritableFileSystem& files, std::string path, std::string& error,
                         PathStyle style = NativePathStyle());

// The command texts; a command past the length of a text is refused, not cut.
std::string CreateGroupCommand(const std::string& groupName);
std::string AddItemCommand(const std::string& commandLine, const std::string& title);
bool ConnectToProgramManager(ProgramManager& programManager, MessageBoxes& boxes);
bool CreateProgramGroup(ProgramManager& programManager, MessageBoxes& boxes,
                        const std::string& groupName);
bool CreateProgramItem(ProgramManager& programManager, MessageBoxes& boxes,
                       const std::string& commandLine, const std::string& title);

} // namespace qubrixel

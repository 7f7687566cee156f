// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileNames.h"

#include <string>

namespace qubrixel {

class Control;
class CopyWindows;
class DriveMap;
class MessageBoxes;
class ModulePath;

// The files the copy-to-floppy dialog copies, as it shows them.
struct CopyGameNames {
    std::string exeName;
    std::string helpName;
    std::string sourceDir;  // ends in its separator
    std::string helpSource; // the help file copied, with its directory
    std::string helpShown;  // helpName when it lies in sourceDir, else helpSource
};

// helpFile is the program's own help file, with its directory.
CopyGameNames CopyGameFormNames(const ModulePath& module, const std::string& helpFile,
                                PathStyle style = NativePathStyle());

// The floppy the dialog offers: drive A, or where the first removable medium is mounted.
std::string DefaultFloppyText(const DriveMap& drives, PathStyle style = NativePathStyle());

// What the copy-to-floppy dialog says when there is no target: no medium mounted and
// nothing typed.
constexpr const char* EmptyFloppyError =
    "Copy error: no floppy to copy to (no removable medium is mounted); type where the "
    "copies go";

// OK of the copy-to-floppy dialog: both files go to floppy followed by their names, with
// no separator added, as the user typed it. An empty floppy copies nothing and says so.
void CopyGameOK(const CopyGameNames& names, const std::string& floppy, Control& BitBtnOK,
                Control& BitBtnCancel, CopyWindows& copyWindows, MessageBoxes& boxes);

} // namespace qubrixel

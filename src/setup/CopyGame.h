// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileNames.h"

#include <string>

namespace qubrixel {

class Control;
class CopyWindows;
class DriveMap;
class ModulePath;

// The files the copy-to-floppy dialog copies, as it shows them.
struct CopyGameNames {
    std::string exeName;
    std::string helpName;
    std::string sourceDir; // ends in its separator
};

CopyGameNames CopyGameFormNames(const ModulePath& module, PathStyle style = NativePathStyle());

// The floppy the dialog offers: drive A, or where the first removable medium is mounted.
std::string DefaultFloppyText(const DriveMap& drives, PathStyle style = NativePathStyle());

// OK of the copy-to-floppy dialog: both files go to floppy followed by their names, with
// no separator added, as the user typed it.
void CopyGameOK(const CopyGameNames& names, const std::string& floppy, Control& BitBtnOK,
                Control& BitBtnCancel, CopyWindows& copyWindows);

} // namespace qubrixel

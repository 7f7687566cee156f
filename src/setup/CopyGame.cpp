// SPDX-License-Identifier: MIT
#include "setup/CopyGame.h"

#include "platform/Controls.h"
#include "platform/DriveMap.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramPath.h"
#include "setup/CopyFile.h"
#include "setup/ProgramFiles.h"

namespace qubrixel {

// Works out the names for copying the program and its help file to a floppy, and carries out the
// copy when OK is pressed. CopyGameFormNames derives the names from the running program's path,
// and CopyGameOK joins them to the typed target and makes both copies through one window.
CopyGameNames CopyGameFormNames(const ModulePath& module, const std::string& helpFile,
                                PathStyle style) {
    const std::string programPath = ProgramPath(module);
    CopyGameNames names;
    names.exeName = FileNamePart(programPath, style);
    names.helpName = CutText(ChangeExtension(names.exeName, ".HLP", style));
    names.sourceDir = DirectoryPart(programPath, style);
    names.helpSource = helpFile;
    names.helpShown = NameFrom(names.sourceDir, helpFile, style);
    return names;
}

std::string DefaultFloppyText(const DriveMap& drives, PathStyle style) {
    return style == PathStyle::Windows ? "A:" : CutText(drives.FloppyDirectory());
}

void CopyGameOK(const CopyGameNames& names, const std::string& floppy, Control& BitBtnOK,
                Control& BitBtnCancel, CopyWindows& copyWindows, MessageBoxes& boxes) {
    BitBtnOK.SetEnabled(false);
    BitBtnCancel.SetEnabled(false);
    // Nothing before the names would put the copies in whatever the working directory is.
    if (floppy.empty()) {
        boxes.Error(EmptyFloppyError);
        return;
    }
    // Held until the function returns, so the same window serves both copies.
    const auto window = copyWindows.OpenCopyWindow();
    window->Copy_File(names.sourceDir + names.exeName, floppy + names.exeName);
    // Tried whatever became of the first copy. The target name follows the executable, so the help
    // file may be renamed on the way.
    window->Copy_File(names.helpSource, floppy + names.helpName);
}

} // namespace qubrixel

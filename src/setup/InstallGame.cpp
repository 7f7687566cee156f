// SPDX-License-Identifier: MIT
#include "setup/InstallGame.h"

#include "platform/Controls.h"
#include "platform/DriveMap.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/MessagePump.h"
#include "platform/ProgramManager.h"
#include "platform/ProgramPath.h"
#include "setup/CopyFile.h"

namespace qubrixel {
namespace {

// Carries out the installation that the dialog describes, and works out the dialog's first values.
// InstallGameOK takes the fields through a fixed order: drive check, target directory, both
// copies, then the optional program group, and a quit request at the very end. Each step needs the
// result of the one before, and nothing already made is taken back when a later step stops. The
// PathStyle is handed down to the path helpers so that one call uses one separator throughout.
char Separator(PathStyle style) {
    return style == PathStyle::Windows ? '\\' : '/';
}

std::string DropFinalSeparator(std::string path, PathStyle style) {
    // One separator at most goes: "C:\GAMES\" becomes "C:\GAMES", while the root "/" becomes
    // empty, which the callers have to allow for.
    if (!path.empty() && path.back() == Separator(style)) {
        path.pop_back();
    }
    return path;
}

std::string DriveLetter(const DriveMap& drives, const std::string& path) {
    // substr(0, 1) is valid on an empty string, so an empty drive name gives an empty letter.
    // Capitals let InstallGameOK compare the result with "A", "B" and another drive's letter
    // directly.
    std::string drive = drives.DriveOf(path).substr(0, 1);
    if (!drive.empty() && drive[0] >= 'a' && drive[0] <= 'z') {
        drive[0] = static_cast<char>(drive[0] - 'a' + 'A');
    }
    return drive;
}

// The length is tested first, so a command that is too long never reaches Execute; callers see the
// same false for both failures.
bool HandOver(ProgramManager& programManager, const std::string& command) {
    // Cut, a command would lose its end and with it its meaning.
    return command.size() <= MaxTextLength && programManager.Execute(command);
}

} // namespace

InstallDefaults InstallFormDefaults(const ModulePath& module, const std::string& homeDirectory,
                                    const std::string& helpFile, PathStyle style) {
    const std::string programPath = ProgramPath(module);
    InstallDefaults d;
    d.fileName1 = programPath;
    d.fileName2 = helpFile;
    d.exeName = FileNamePart(programPath, style);
    // Built from exeName and not from helpFile, so the copied help file shares the stem of the
    // copied program, whatever the source was called.
    d.helpName = CutText(ChangeExtension(d.exeName, ".HLP", style));
    // The home directory may come with or without its final separator: "/home/u" and "/home/u/"
    // both give "/home/u/qubrixel/", and the root "/" gives "/qubrixel/".
    d.path = style == PathStyle::Windows
                 ? "C:\\QUBRIXEL\\"
                 : CutText(DropFinalSeparator(homeDirectory, style) + "/qubrixel/");
    d.createGroup = true;
    d.groupName = "Qubrixel";
    return d;
}

bool IsExistingDirectory(const WritableFileSystem& files, std::string path, PathStyle style) {
    path = DropFinalSeparator(std::move(path), style);
    // Only the root loses its whole text above, so an empty path is turned back into a single
    // separator before the lookup.
    return files.IsExistingDirectory(path.empty() ? std::string(1, Separator(style)) : path);
}

bool CreateDirectoryPath(WritableFileSystem& files, std::string path, std::string& error,
                         PathStyle style) {
    path = DropFinalSeparator(std::move(path), style);
    // Ends the recursion. With nothing there yet, "C:\A\B" calls for "C:\A", which calls for "C:";
    // that has two characters and counts as present.
    if (path.size() < 3 || IsExistingDirectory(files, path, style)) {
        return true;
    }
    // The parent has to exist before its child can be made. A failure further up passes straight
    // back, with error as the failing call left it.
    if (!CreateDirectoryPath(files, DirectoryPart(path, style), error, style)) {
        return false;
    }
    // "a//b" and "a/../b" reach a directory more than once on the way down: one that is
    // there when the making fails is as good as made, as with mkdir -p.
    return files.MakeDirectory(path, error) || IsExistingDirectory(files, path, style);
}

std::string CreateGroupCommand(const std::string& groupName) {
    return "[CreateGroup(\"" + groupName + "\")]";
}

std::string AddItemCommand(const std::string& commandLine, const std::string& title) {
    return "[AddItem(\"" + commandLine + "\",\"" + title + "\")]";
}

bool ConnectToProgramManager(ProgramManager& programManager, MessageBoxes& boxes) {
    if (!programManager.Connect()) {
        boxes.Error("Program Manager not responding");
        return false;
    }
    return true;
}

bool CreateProgramGroup(ProgramManager& programManager, MessageBoxes& boxes,
                        const std::string& groupName) {
    if (!HandOver(programManager, CreateGroupCommand(groupName))) {
        // Unlike the command, the message may be cut, since it is only read.
        boxes.Error(CutText("Cannot create Program Group \"" + groupName + "\""));
        return false;
    }
    return true;
}

bool CreateProgramItem(ProgramManager& programManager, MessageBoxes& boxes,
                       const std::string& commandLine, const std::string& title) {
    if (!HandOver(programManager, AddItemCommand(commandLine, title))) {
        boxes.Error(CutText("Unable to create Program Item \"" + commandLine + "\""));
        return false;
    }
    return true;
}

void InstallGameOK(const InstallFields& fields, InstallButtons buttons,
                   const InstallServices& services, PathStyle style) {
    const std::string sourceDrive = DriveLetter(services.drives, fields.fileName1);
    // An empty target takes the source's letter, so the test below refuses it as the same drive.
    const std::string targetDrive =
        fields.path.empty() ? sourceDrive : DriveLetter(services.drives, fields.path);
    // From "A" to "C" passes; "C" to "C" and "C" to "A" do not. Two paths without a letter compare
    // equal and are refused as well.
    if (targetDrive == sourceDrive || targetDrive == "A" || targetDrive == "B") {
        services.boxes.Error("Illegal drive combinations");
        return;
    }
    // Comes after the drive check, so a refused drive leaves both buttons usable for another try.
    buttons.BitBtnOK.SetEnabled(false);
    buttons.BitBtnCancel.SetEnabled(false);

    std::string installDir = fields.path;
    // The names are appended directly below, so "D:\GAMES" must become "D:\GAMES\". Testing for
    // empty first keeps back() off an empty string.
    if (installDir.empty() || installDir.back() != Separator(style)) {
        installDir += Separator(style);
    }
    std::string error;
    if (!CreateDirectoryPath(services.files, installDir, error, style)) {
        services.boxes.Error(CutText(error));
        return;
    }
    // Paths are not cut: a cut one would name another file.
    const std::string programTarget = installDir + fields.exeName;
    const std::string helpTarget = installDir + fields.helpName;
    CopyOutcome program = CopyOutcome::Failed;
    {
        // The inner block keeps window to the two copies; the Program Manager steps come after it.
        const auto window = services.copyWindows.OpenCopyWindow();
        program = window->Copy_File(fields.fileName1, programTarget);
        // The outcome is not kept: the program's copy alone decides whether the installation goes
        // on.
        window->Copy_File(fields.fileName2, helpTarget);
    }
    // A menu entry for a program that is not there, or an end that leaves the user without a
    // copy to restart, helps no one; the copy has already said what went wrong. A declined
    // replace leaves the older copy, which is good to start.
    if (program == CopyOutcome::Failed) {
        return;
    }

    if (fields.createGroup) {
        ProgramManager& pm = services.programManager;
        // The order matters: CreateGroup makes its group the active one, and AddItem adds to the
        // active group. The first step that fails skips the rest and the quit request, having
        // shown its own box.
        if (!ConnectToProgramManager(pm, services.boxes) ||
            !CreateProgramGroup(pm, services.boxes, fields.groupName) ||
            !CreateProgramItem(pm, services.boxes, programTarget, "Qubrixel") ||
            !CreateProgramItem(pm, services.boxes, helpTarget, "Qubrixel Help")) {
            return;
        }
    }
    // Reached without a group too, when createGroup is off.
    services.pump.RequestQuit();
}

} // namespace qubrixel

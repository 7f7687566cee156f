// SPDX-License-Identifier: MIT
#include "setup/CopyFile.h"

#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"

#include <array>

namespace qubrixel {
namespace {

// Copies one file for the setup windows, asking before it replaces anything and reporting failures
// in a message box. CopyOneFile makes the checks that need no data, then CopyContents streams the
// source into a replacement that takes the destination's place only at Commit. Error texts travel
// back through one string, so CopyContents shows no box itself.
std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// The copy itself; false with error set when any step fails.
bool CopyContents(const std::string& source, const std::string& destination,
                  WritableFileSystem& files, std::string& error) {
    const std::unique_ptr<FileReader> reader = files.OpenForReading(source, error);
    if (!reader) {
        return false;
    }
    // The source's execute permissions are passed on, so a copied program can still be started.
    const std::unique_ptr<FileReplacement> writer =
        files.CreateReplacement(destination, reader->ExecutePermissions(), error);
    if (!writer) {
        return false;
    }
    std::array<char, CopyBufferSize> buffer{};
    for (;;) {
        const std::ptrdiff_t count = reader->Read(buffer.data(), buffer.size(), error);
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            break;
        }
        // Only the bytes just read are written: 5000 bytes go as 2048, 2048 and 904 when each read
        // fills the buffer as far as it can, and a count of 0 ends the loop.
        if (!writer->Write(buffer.data(), static_cast<std::size_t>(count), error)) {
            return false;
        }
    }
    // Checked after the last read and before Commit, so a mix of two versions never replaces the
    // destination.
    if (reader->ChangedSinceOpened()) {
        error = SourceChangedError;
        return false;
    }
    return writer->Commit(error);
}

} // namespace

CopyOutcome CopyOneFile(const std::string& source, const std::string& destination,
                        const CopyServices& services, CopyProgress& progress) {
    progress.ShowPaths(source, destination);
    progress.Pause(2);
    if (!services.files.IsOrdinaryFile(source)) {
        services.boxes.Error(CutText("File " + Quoted(source) + " does not exist"));
        return CopyOutcome::Failed;
    }
    // Replacing a file by itself would empty it: the program or its help file would be lost.
    if (services.files.IsSameFile(source, destination)) {
        services.boxes.Error(
            CutText("Copy error: " + Quoted(destination) + " is the source file itself"));
        return CopyOutcome::Failed;
    }
    // Renaming over a pipe or device would remove it, a thing no copy of a file may do.
    if (services.files.IsSpecialFile(destination)) {
        services.boxes.Error(
            CutText("Copy error: " + Quoted(destination) + " is not an ordinary file"));
        return CopyOutcome::Failed;
    }
    // Asked after the refusals above, so the user is not asked about a replacement that cannot
    // take place. Declining shows no error.
    if (services.files.IsOrdinaryFile(destination) &&
        !services.boxes.Confirm(
            CutText("File " + Quoted(destination) + " already exists.  Replace?"))) {
        return CopyOutcome::ReplaceDeclined;
    }
    progress.SetHourglass(true);
    std::string error;
    const bool copied = CopyContents(source, destination, services.files, error);
    // Reset before the outcome is looked at, so the hourglass is off on failure too and before the
    // error box opens.
    progress.SetHourglass(false);
    if (!copied) {
        services.boxes.Error(CutText("Copy error: " + error));
        return CopyOutcome::Failed;
    }
    return CopyOutcome::Copied;
}

} // namespace qubrixel

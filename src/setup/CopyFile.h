// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace qubrixel {

class WritableFileSystem;
class MessageBoxes;

// Bytes moved per read and write step of a copy.
constexpr std::size_t CopyBufferSize = 2048;

// Why a copy whose source was written to while it was read is not kept.
constexpr const char* SourceChangedError = "the source file changed while it was copied";

// How a copy ended. The copy windows' users learn nothing of it, except the installation,
// which must not announce a program that is not where it says.
enum class CopyOutcome { Copied, ReplaceDeclined, Failed };

// The copy progress window as a copy sees it.
class CopyProgress {
public:
    virtual ~CopyProgress() = default;
    virtual void ShowPaths(const std::string& source, const std::string& destination) = 0;
    // Waits whole seconds while the windows keep being handled.
    virtual void Pause(int seconds) = 0;
    virtual void SetHourglass(bool on) = 0;
};

// The copy progress window while it exists: one copy per file.
class CopyWindow {
public:
    virtual ~CopyWindow() = default;
    virtual CopyOutcome Copy_File(const std::string& source, const std::string& destination) = 0;
};

// Creates and shows the copy progress window; it goes when the result is dropped.
class CopyWindows {
public:
    virtual ~CopyWindows() = default;
    virtual std::unique_ptr<CopyWindow> OpenCopyWindow() = 0;
};

struct CopyServices {
    WritableFileSystem& files;
    MessageBoxes& boxes;
};

// Copies one file, reporting every problem itself. The destination is replaced only by a
// complete copy of one version of the source, never when it is the source itself, and
// never when it is a pipe or device.
CopyOutcome CopyOneFile(const std::string& source, const std::string& destination,
                        const CopyServices& services, CopyProgress& progress);

} // namespace qubrixel

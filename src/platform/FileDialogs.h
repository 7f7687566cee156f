// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qubrixel {

// What one open or save dialog asks for. The filter is a sequence of description and pattern
// list separated by "|" ("Sound list (*.RND)|*.RND"); patterns within a list are separated by
// ";" and match names in any letter case.
struct FileDialogRequest {
    std::string title;
    std::string filter;
    // Without the dot; added to a saved name that has no extension.
    std::string defaultExtension;
    // The folder the dialog opens in; empty for the current one.
    std::string directory = {};
};

// The system's open and save dialogs, modal. Names are full paths.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // One existing file in an existing directory; nothing when cancelled.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
    // Several existing files, in the order the dialog reports them; nothing when cancelled.
    virtual std::optional<std::vector<std::string>> OpenFiles(const FileDialogRequest& request) = 0;
    // A name in an existing directory, after asking before an existing file is overwritten;
    // nothing when cancelled.
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
};

} // namespace qubrixel

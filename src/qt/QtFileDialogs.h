// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileDialogs.h"

#include <QStringList>

namespace qubrixel {

// The open and save dialogs over QFileDialog, modal to the window that is active. Qt's own
// dialog, not the desktop's, so that "must exist", the overwrite question and the patterns
// behave the same everywhere.
class QtFileDialogs : public FileDialogs {
public:
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::vector<std::string>> OpenFiles(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
};

// "Description|*.A;*.B|..." as Qt's name filters, one per description: the description as
// it stands, then its patterns written to match in any letter case ("*.[Aa]").
QStringList QtNameFilters(const std::string& filter);

} // namespace qubrixel

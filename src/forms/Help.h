// SPDX-License-Identifier: MIT
#pragma once

#include "qt/HelpBrowser.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;

namespace qubrixel {

// The help viewer: shows a help file (HTML) from its contents page, with back and forward
// through the pages visited and a search in the page shown. A help file named without a
// directory is looked for in the search directories in turn (the program's own, then the
// installed shared files). A file that cannot be read is reported in the window itself;
// nothing else in the program depends on it. Only the files of the help file's own directory
// are shown (see HelpBrowser); a link elsewhere is refused with a word beside the search.
class THelpWindow : public QWidget {
    Q_OBJECT
public:
    // Where a help file named without a directory is looked for, each with its trailing
    // separator; a file found nowhere is reported under the first.
    explicit THelpWindow(std::vector<std::string> searchDirectories, QWidget* parent = nullptr);

    // Opens the file afresh on its contents page and brings the window to the front.
    void ShowContents(const std::string& helpFileName);
    // The file the last ShowContents opened or looked for, with its directory.
    QString HelpFilePath() const { return helpFilePath_; }
    // True when the last ShowContents found no readable file.
    bool Missing() const { return missing_; }
    // Finds the search text after the cursor, from the top again at the end; false when the
    // page does not hold it.
    bool FindInPage(bool backwards = false);

    QToolButton* btnBack;
    QToolButton* btnForward;
    QLineEdit* editSearch;
    QToolButton* btnFind;
    QLabel* lblSearchResult;
    HelpBrowser* browser;

private:
    void LinkClicked(const QUrl& url);

    std::vector<std::string> searchDirectories_;
    QString helpFilePath_;
    bool missing_ = false;
};

} // namespace qubrixel

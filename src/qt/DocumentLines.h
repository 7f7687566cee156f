// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QTextDocument;

namespace qubrixel {

// A line of a rich-text page as a screen reader hears it, in the document's own offsets. Text
// outside tables runs in the lines the page shows. A table is read a row at a time, each cell
// after its column's header ("Level: 3, What the computer does: Completes ..."); a figure of
// tables side by side (the planes of the cube) is read a row across all of them, each part
// after its caption ("plane 0: 01, 02, 03, 04; plane 1: 17, ...").
struct DocumentLine {
    int start = -1; // the range of the line in the document (for a figure: of the part read)
    int end = -1;
    QString text;
    // An offset in the next line and the one before, or -1 at an end of the page. Lines that
    // say nothing, and the captions a figure reads with its rows, are passed over.
    int next = -1;
    int previous = -1;
};

DocumentLine LineAt(const QTextDocument& document, int offset);

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

// Makes assistive technology see a HelpBrowser as a read-only document whose text has no frame or
// table markers: Qt's own text edit hands on the document's private characters (U+FDD0, U+FDD1
// around every table and cell), which a screen reader speaks or stumbles over. Offsets are the
// document's own, so the caret and the selection (a link reached with Tab is selected) line up with
// what is read.
void InstallDocumentAccessible();

} // namespace qubrixel

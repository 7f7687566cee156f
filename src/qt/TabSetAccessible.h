// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

// Makes assistive technology see a QtTabSet as a page tab list named by its accessible name
// ("Game mode"), whose tabs are named by their captions and carry the selected state. Qt's own
// tab bar takes the current tab's caption for the list's name and marks no tab selected.
void InstallTabSetAccessible();

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

struct QMetaObject;

namespace qubrixel {

// Makes assistive technology see the tab bars of the given class (a QTabBar, the QtTabSet) as
// a page tab list named by its accessible name ("Game mode"), whose tabs are named by their
// captions and carry the selected state. Qt's own tab bar takes the current tab's caption for
// the list's name and marks no tab selected. Only the first class given counts.
void InstallTabSetAccessible(const QMetaObject& tabSetClass);

} // namespace qubrixel

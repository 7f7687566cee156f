// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>

namespace qubrixel {

// The program's own icon from the resources built into the program, in every size drawn up
// to largestSize pixels.
QIcon ProgramIcon(int largestSize = 256);
// The icon as a square picture of the given size.
QPixmap ProgramIconPixmap(int size);

} // namespace qubrixel

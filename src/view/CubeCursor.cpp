// SPDX-License-Identifier: MIT
#include "view/CubeCursor.h"

#include "board/Board.h"

#include <algorithm>

namespace qubrixel {

// Keeps the cursor on a cell from 1 to CellCount: a jump outside that range is ignored, while a
// step past a face is clamped back.
void CubeCursor::MoveTo(int cell) {
    if (cell >= 1 && cell <= CellCount) {
        cell_ = cell;
    }
}

void CubeCursor::Move(Step step) {
    int plane = PlaneOf(cell_);
    int row = RowOf(cell_);
    int column = ColumnOf(cell_);
    switch (step) {
    case Step::Left:
        --column;
        break;
    case Step::Right:
        ++column;
        break;
    case Step::Up:
        --row;
        break;
    case Step::Down:
        ++row;
        break;
    case Step::NextPlane:
        ++plane;
        break;
    case Step::PreviousPlane:
        --plane;
        break;
    }
    // From cell 1, Left gives column -1, clamped to 0, so the cursor stays on cell 1.
    cell_ = CellAt(std::clamp(plane, 0, 3), std::clamp(row, 0, 3), std::clamp(column, 0, 3));
}

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

// The keyboard cursor of the cube window: one cell, moved a column or a row within its plane
// or a plane up or down. It stops at the cube's faces rather than wrapping, so a held key
// never jumps to the far side.
class CubeCursor {
public:
    enum class Step { Left, Right, Up, Down, NextPlane, PreviousPlane };

    int Cell() const { return cell_; }
    void MoveTo(int cell);
    void Move(Step step);

private:
    int cell_ = 1;
};

} // namespace qubrixel

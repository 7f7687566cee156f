// SPDX-License-Identifier: MIT
#include "forms/CubeScene.h"

namespace qubrixel {

// The base part is copied whole; cursor, hover and numbers keep their defaults, so a caller sets
// them afterwards.
CubeScene CubeScene::Of(const BoardPicture& picture, bool withThreats) {
    CubeScene s;
    static_cast<BoardPicture&>(s) = picture;
    if (withThreats) {
        Board marks;
        marks.CellOwner = picture.owner;
        s.threats = ThreatLines(marks);
    }
    return s;
}

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#include "game/ScreenSaver.h"

#include "game/GameState.h"
#include "platform/Random.h"

#include <cstdlib>

namespace qubrixel {

// Steers an image over the window in straight, equal steps and decides when mouse movement ends
// the saver. FormShow comes first, because it centres the image for the window's size and stores
// the cursor place that later moves are measured from.
bool CursorMovedAway(SaverPoint shownAt, SaverPoint now) {
    return std::abs(now.x - shownAt.x) > 5 || std::abs(now.y - shownAt.y) > 5;
}

void ScreenSaver::FormShow(int clientWidth, int clientHeight, SaverPoint cursor) {
    RestartScreenSaverImage(clientWidth, clientHeight);
    savedCursorPos_ = cursor;
}

void ScreenSaver::RestartScreenSaverImage(int clientWidth, int clientHeight) {
    // Each of the eight directions that move at all is equally likely.
    do {
        dirX_ = static_cast<std::int16_t>(random_.NextInt(3) - 1);
        dirY_ = static_cast<std::int16_t>(random_.NextInt(3) - 1);
    } while (dirX_ == 0 && dirY_ == 0);
    // The two axes draw their step apart, so courses are not limited to straight and diagonal
    // lines; a draw of 3 gives 20 pixels.
    stepX_ = static_cast<std::int16_t>(5 * (random_.NextInt(5) + 1));
    stepY_ = static_cast<std::int16_t>(5 * (random_.NextInt(5) + 1));
    image_ = {(clientWidth - ImageSize) / 2, (clientHeight - ImageSize) / 2};
}

void ScreenSaver::StepScreenSaver(int clientWidth, int clientHeight) {
    const int x = image_.x + stepX_ * dirX_;
    const int y = image_.y + stepY_ * dirY_;
    // The position is the image's top left corner: in a window 640 wide, x may reach 640 - 29 =
    // 611.
    if (x < 0 || x > clientWidth - ImageSize || y < 0 || y > clientHeight - ImageSize) {
        RestartScreenSaverImage(clientWidth, clientHeight);
        return;
    }
    image_ = {x, y};
}

void ScreenSaver::FormHide() {
    state_.ScreenSaverShowing = false;
}

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace qubrixel {

class Random;
struct GameState;

struct SaverPoint {
    int x = 0;
    int y = 0;
    bool operator==(const SaverPoint&) const = default;
};

// Whether the cursor has left the place it had when the saver came up: more than five
// pixels along either axis. Always measured from that place, so small moves never add up.
bool CursorMovedAway(SaverPoint shownAt, SaverPoint now);

// The screen saver's rules: the icon's course over the black window and what dismisses it.
// The window draws the image where these say and forwards its mouse and key events; the
// main timer shows the window and steps the image.
class ScreenSaver {
public:
    static constexpr int ImageSize = 29;

    ScreenSaver(GameState& state, Random& random) : state_(state), random_(random) {}

    // The window has become visible, at the given client size, with the cursor there.
    void FormShow(int clientWidth, int clientHeight, SaverPoint cursor);
    // A new random course and the image back to the centre.
    void RestartScreenSaverImage(int clientWidth, int clientHeight);
    // One step of the image; a step that would leave the window restarts the course instead.
    void StepScreenSaver(int clientWidth, int clientHeight);
    // True when the window must close.
    bool FormMouseMove(SaverPoint cursor) const { return CursorMovedAway(savedCursorPos_, cursor); }
    bool FormKeyDown() const { return true; }
    // The window has been hidden.
    void FormHide();

    SaverPoint ImagePos() const { return image_; }
    std::int16_t DirX() const { return dirX_; }
    std::int16_t DirY() const { return dirY_; }
    std::int16_t StepX() const { return stepX_; }
    std::int16_t StepY() const { return stepY_; }

private:
    GameState& state_;
    Random& random_;
    std::int16_t dirX_ = 1;
    std::int16_t dirY_ = 1;
    std::int16_t stepX_ = 5;
    std::int16_t stepY_ = 5;
    SaverPoint image_{48, 52};
    SaverPoint savedCursorPos_;
};

} // namespace qubrixel

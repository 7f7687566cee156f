// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace qubrixel {

// The one invisible media player of the main window: one MIDI or wave file at a time.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Loads the file on the device its type needs. On failure returns false with the media
    // system's own text in error, and nothing is open.
    virtual bool Open(const std::string& path, std::string& error) = 0;
    // Starts what Open loaded and returns at once; a failure to start is not reported.
    virtual void Play() = 0;
    // True once playing has ended, or when nothing is open.
    virtual bool Stopped() = 0;
    // Ends playing and releases the file; nothing when none is open.
    virtual void Close() = 0;
    // Called on the program's own thread soon after a file has played to its end (not after
    // Close); empty for none. A player that cannot tell leaves it to Stopped.
    virtual void SetEndHandler(std::function<void()> handler) { (void)handler; }
};

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// SDL's audio device and the mixer, shared by the media player and the beep. Opened at the
// first sound rather than at start-up, and tried again at every sound while no device opens,
// so a program without sound starts as usual.
class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // True when the device is open; otherwise false with SDL's text in error.
    bool Open(std::string& error);

    // The channel the beep plays on; the music has its own stream, so it never stops it.
    static constexpr int BeepChannel = 0;

private:
    bool open_ = false;
};

// The General MIDI sound font the system installed, for FluidSynth; empty when none is found.
std::string InstalledSoundFont();

} // namespace qubrixel

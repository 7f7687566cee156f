// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <thread>

namespace qubrixel {

struct SdlApi;

// SDL's audio device and the mixer, shared by the media player and the beep. Opened at the
// first sound rather than at start-up, and tried again at every sound while no device opens,
// so a program without sound starts as usual.
class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Loads the SDL libraries on a worker thread, so that the first sound finds them loaded;
    // called once the window is on its way to the screen.
    void Preload();

    // True when the device is open; otherwise false with SDL's (or the loader's) text in
    // error.
    bool Open(std::string& error);
    // The loaded functions; only once Open has succeeded.
    const SdlApi& Api() const { return *api_; }

    // The channel the beep plays on; the music has its own stream, so it never stops it.
    static constexpr int BeepChannel = 0;

private:
    std::thread preload_;
    const SdlApi* api_ = nullptr;
    bool open_ = false;
};

// The General MIDI sound font the system installed, for FluidSynth; empty when none is found.
std::string InstalledSoundFont();

} // namespace qubrixel

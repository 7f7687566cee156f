// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MediaPlayer.h"

#include <string>

struct _Mix_Music;

namespace qubrixel {

class SdlAudio;

// The media player over SDL2_mixer's music stream: wave files and, through FluidSynth and
// the installed General MIDI sound font, MIDI files.
class SdlMediaPlayer : public MediaPlayer {
public:
    explicit SdlMediaPlayer(SdlAudio& audio) : audio_(audio) {}
    ~SdlMediaPlayer() override;
    SdlMediaPlayer(const SdlMediaPlayer&) = delete;
    SdlMediaPlayer& operator=(const SdlMediaPlayer&) = delete;

    bool Open(const std::string& path, std::string& error) override;
    void Play() override;
    bool Stopped() override;
    void Close() override;

private:
    SdlAudio& audio_;
    _Mix_Music* music_ = nullptr;
};

} // namespace qubrixel

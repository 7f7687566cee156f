// SPDX-License-Identifier: MIT
#pragma once

#include "platform/MediaPlayer.h"

#include <functional>
#include <optional>
#include <string>

struct _Mix_Music;

namespace qubrixel {

class SdlAudio;

// The media player over SDL2_mixer's music stream: wave files and, through FluidSynth and
// the installed General MIDI sound font, MIDI files. FluidSynth goes on "playing" for seconds
// after a file's last event, until every voice has died away; a MIDI file has ended here once
// its last event has passed and the output has fallen silent (or a second later at most).
// The end is found on the audio thread and handed to the end handler through Qt's loop.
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
    void SetEndHandler(std::function<void()> handler) override { endHandler_ = std::move(handler); }

    // From the audio thread's report, on the program's thread.
    void Ended(unsigned play);

private:
    SdlAudio& audio_;
    _Mix_Music* music_ = nullptr;
    std::optional<double> midiSeconds_; // the open MIDI file's events, when it is one
    unsigned play_ = 0;                 // which Play the open file is on
    std::function<void()> endHandler_;
};

} // namespace qubrixel

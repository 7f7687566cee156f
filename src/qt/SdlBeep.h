// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Beep.h"

#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace qubrixel {

class SdlAudio;

// A short generated tone on the mixer's beep channel, beside whatever music plays.
class SdlBeep : public Beep {
public:
    explicit SdlBeep(SdlAudio& audio) : audio_(audio) {}
    ~SdlBeep() override;
    SdlBeep(const SdlBeep&) = delete;
    SdlBeep& operator=(const SdlBeep&) = delete;

    void Play() override;

private:
    bool MakeTone();

    SdlAudio& audio_;
    std::vector<std::uint8_t> samples_; // in the device's format; the chunk points into it
    Mix_Chunk* chunk_ = nullptr;
};

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#include "qt/SdlBeep.h"

#include "qt/SdlAudio.h"

#include "qt/SdlLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace qubrixel {

namespace {

// Generates a sine tone at the first Play that finds the device open, then replays the same chunk.
// MakeTone computes the samples, converts them to the device's format and wraps them in a chunk
// that refers to samples_ without copying. If a step fails, chunk_ stays null and the next Play
// tries again.
constexpr double ToneHz = 880.0;
constexpr double ToneSeconds = 0.12;
constexpr double FadeSeconds = 0.01; // no click at either end
// About -20 dBFS while sounding, the level of the program's own sounds (move.wav, intro.mid,
// win.mid): louder, it covers their notes.
constexpr double Volume = 0.16;

} // namespace

SdlBeep::~SdlBeep() {
    // A chunk exists only after Open succeeded, so Api can be used here; the SdlAudio must outlive
    // this object. Halting comes first because the channel may still be reading the samples.
    if (chunk_ != nullptr) {
        const SdlApi& sdl = audio_.Api();
        sdl.Mix_HaltChannel(SdlAudio::BeepChannel);
        sdl.Mix_FreeChunk(chunk_);
    }
}

void SdlBeep::Play() {
    std::string ignored;
    if (!audio_.Open(ignored) || (chunk_ == nullptr && !MakeTone())) {
        return;
    }
    audio_.Api().Mix_PlayChannel(SdlAudio::BeepChannel, chunk_, 0);
}

bool SdlBeep::MakeTone() {
    const SdlApi& sdl = audio_.Api();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (sdl.Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return false;
    }
    // Mono 16-bit at the device's rate, then converted to whatever the device takes.
    const auto frames = static_cast<int>(frequency * ToneSeconds);
    std::vector<Sint16> tone(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / frequency;
        // Rises from 0 to 1 over the first 0.01 s and falls back over the last: at t = 0.005 the
        // factor is 0.5.
        const double edge = std::min({1.0, t / FadeSeconds, (ToneSeconds - t) / FadeSeconds});
        tone[static_cast<std::size_t>(i)] = static_cast<Sint16>(
            32767.0 * Volume * edge * std::sin(2.0 * std::numbers::pi * ToneHz * t));
    }
    SDL_AudioCVT cvt;
    if (sdl.SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, frequency, format,
                              static_cast<Uint8>(channels), frequency) < 0) {
        return false;
    }
    const int bytes = frames * static_cast<int>(sizeof(Sint16));
    // SDL converts in place, so the buffer needs room for len_mult times the input; it is cut to
    // the converted length before the chunk takes its address.
    samples_.assign(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult), 0);
    std::memcpy(samples_.data(), tone.data(), static_cast<std::size_t>(bytes));
    cvt.buf = samples_.data();
    cvt.len = bytes;
    if (cvt.needed != 0 && sdl.SDL_ConvertAudio(&cvt) != 0) {
        return false;
    }
    samples_.resize(static_cast<std::size_t>(cvt.needed != 0 ? cvt.len_cvt : bytes));
    chunk_ = sdl.Mix_QuickLoad_RAW(samples_.data(), static_cast<Uint32>(samples_.size()));
    return chunk_ != nullptr;
}

} // namespace qubrixel

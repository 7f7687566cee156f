// SPDX-License-Identifier: MIT
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace qubrixel {

// The SDL and SDL_mixer functions the program uses, loaded at run time rather than linked:
// the mixer brings its whole audio stack (FluidSynth, JACK, PulseAudio, sndfile, ... some
// forty libraries), and loading it with the program kept the window off the screen. Called
// as api.Mix_PlayMusic(...); the header's Mix_GetError macro expands to a member too.
struct SdlApi {
#define QUBRIXEL_SDL_FUNCTION(name) decltype(&::name) name = nullptr;
#include "qt/SdlFunctions.inc"
#undef QUBRIXEL_SDL_FUNCTION
};

// The loaded functions, or nullptr with the loader's text in error. The first call loads;
// safe from any thread.
const SdlApi* LoadSdl(std::string& error);

} // namespace qubrixel

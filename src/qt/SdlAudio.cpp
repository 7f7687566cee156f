// SPDX-License-Identifier: MIT
#include "qt/SdlAudio.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include <sys/stat.h>

namespace qubrixel {

namespace {

constexpr int Frequency = 44100;
constexpr int ChunkSize = 2048;

} // namespace

std::string InstalledSoundFont() {
    // Debian's alternatives first, then the fonts themselves.
    for (const char* path :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
          "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        struct stat info {};
        if (::stat(path, &info) == 0 && S_ISREG(info.st_mode)) {
            return path;
        }
    }
    return {};
}

bool SdlAudio::Open(std::string& error) {
    if (open_) {
        return true;
    }
    SDL_SetMainReady();
    // SDL would turn SIGINT and SIGTERM into quit events that nobody here reads, and the
    // program could no longer be ended by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, ChunkSize) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // A sound font named by the user's SDL_SOUNDFONTS wins over the installed one.
    if (std::getenv("SDL_SOUNDFONTS") == nullptr) {
        const std::string font = InstalledSoundFont();
        if (!font.empty()) {
            Mix_SetSoundFonts(font.c_str());
        }
    }
    Mix_ReserveChannels(BeepChannel + 1);
    open_ = true;
    return true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#include "qt/SdlAudio.h"

#include "qt/SdlLibrary.h"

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

void SdlAudio::Preload() {
    if (!preload_.joinable() && api_ == nullptr) {
        preload_ = std::thread([] {
            std::string ignored; // Open reports it
            LoadSdl(ignored);
        });
    }
}

bool SdlAudio::Open(std::string& error) {
    if (open_) {
        return true;
    }
    if (preload_.joinable()) {
        preload_.join();
    }
    api_ = LoadSdl(error);
    if (api_ == nullptr) {
        return false;
    }
    const SdlApi& sdl = *api_;
    sdl.SDL_SetMainReady();
    // SDL would turn SIGINT and SIGTERM into quit events that nobody here reads, and the
    // program could no longer be ended by a signal.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = sdl.SDL_GetError();
        return false;
    }
    if (sdl.Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, ChunkSize) != 0) {
        error = sdl.Mix_GetError();
        sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // A sound font named by the user's SDL_SOUNDFONTS wins over the installed one.
    if (std::getenv("SDL_SOUNDFONTS") == nullptr) {
        const std::string font = InstalledSoundFont();
        if (!font.empty()) {
            sdl.Mix_SetSoundFonts(font.c_str());
        }
    }
    sdl.Mix_ReserveChannels(BeepChannel + 1);
    open_ = true;
    return true;
}

SdlAudio::~SdlAudio() {
    if (preload_.joinable()) {
        preload_.join();
    }
    if (open_) {
        const SdlApi& sdl = *api_;
        sdl.Mix_HaltChannel(-1);
        sdl.Mix_HaltMusic();
        sdl.Mix_CloseAudio();
        sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

} // namespace qubrixel

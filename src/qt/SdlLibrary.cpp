// SPDX-License-Identifier: MIT
#include "qt/SdlLibrary.h"

#include <type_traits>

#include <dlfcn.h>

namespace qubrixel {
namespace {

// Opens the two libraries and fills a table of function pointers by symbol name. LoadSdl keeps the
// result in a static, so a failure is kept too: later calls return the same error without trying
// again.
struct Loaded {
    SdlApi api;
    std::string error; // empty once loaded
};

Loaded Load() {
    Loaded loaded;
    // The mixer loads SDL with it; both stay for the program's life.
    void* sdl = ::dlopen(QUBRIXEL_SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    void* mixer =
        sdl != nullptr ? ::dlopen(QUBRIXEL_SDL_MIXER_LIBRARY, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (mixer == nullptr) {
        loaded.error = ::dlerror();
        return loaded;
    }
    bool complete = true;
    const auto find = [&](auto& function, const char* name) {
        // The first letter picks the library: Mix_PlayMusic is sought in the mixer, SDL_GetError
        // in SDL.
        void* symbol = ::dlsym(name[0] == 'M' ? mixer : sdl, name);
        if (symbol == nullptr) {
            loaded.error = "no " + std::string(name) + " in the SDL libraries";
            // The search goes on after a missing name, so the error names the last one missing.
            complete = false;
        }
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
    };
// Each entry of the included list becomes one find call, its name serving as both member and
// symbol.
#define QUBRIXEL_SDL_FUNCTION(name) find(loaded.api.name, #name);
#include "qt/SdlFunctions.inc"
#undef QUBRIXEL_SDL_FUNCTION
    if (complete) {
        loaded.error.clear();
    }
    return loaded;
}

} // namespace

const SdlApi* LoadSdl(std::string& error) {
    static const Loaded loaded = Load(); // once, whichever thread asks first
    if (!loaded.error.empty()) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.api;
}

} // namespace qubrixel

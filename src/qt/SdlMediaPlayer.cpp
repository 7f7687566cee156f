// SPDX-License-Identifier: MIT
#include "qt/SdlMediaPlayer.h"

#include "qt/PosixFileSystem.h"
#include "qt/SdlAudio.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace qubrixel {

namespace {

// The device by the extension, as the described media system chooses it; anything else is
// left to SDL to recognise by its content.
Mix_MusicType TypeByExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.') {
        return MUS_NONE;
    }
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (ext == "MID" || ext == "MIDI" || ext == "KAR") {
        return MUS_MID;
    }
    if (ext == "WAV") {
        return MUS_WAV;
    }
    return MUS_NONE;
}

} // namespace

SdlMediaPlayer::~SdlMediaPlayer() {
    Close();
}

bool SdlMediaPlayer::Open(const std::string& path, std::string& error) {
    Close();
    if (!audio_.Open(error)) {
        return false;
    }
    // Loaded through a descriptor of our own: SDL would open a pipe by that name and wait.
    const int fd = OpenOrdinaryFile(path);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (stream == nullptr) {
        error = SDL_GetError();
        std::fclose(file);
        return false;
    }
    music_ = Mix_LoadMUSType_RW(stream, TypeByExtension(path), 1);
    if (music_ == nullptr) {
        error = Mix_GetError();
        return false;
    }
    return true;
}

void SdlMediaPlayer::Play() {
    if (music_ != nullptr) {
        Mix_PlayMusic(music_, 1);
    }
}

bool SdlMediaPlayer::Stopped() {
    return music_ == nullptr || Mix_PlayingMusic() == 0;
}

void SdlMediaPlayer::Close() {
    if (music_ != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

} // namespace qubrixel

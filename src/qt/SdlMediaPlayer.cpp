// SPDX-License-Identifier: MIT
#include "qt/SdlMediaPlayer.h"

#include "qt/MidiLength.h"
#include "qt/PosixFileSystem.h"
#include "qt/SdlAudio.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "qt/SdlLibrary.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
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

// Larger MIDI files are left to the mixer's own end.
constexpr off_t MaxMidiBytes = 1 << 20;
// How long a MIDI file may ring on after its last event.
constexpr double MaxReleaseSeconds = 1.0;
// A peak of about -60 dBFS: nothing more is heard.
constexpr int QuietPeak = 33;

// The length of the MIDI file the descriptor reads, left at its start; nothing for any other.
std::optional<double> MidiSeconds(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size > MaxMidiBytes) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    const ssize_t got = ::pread(fd, bytes.data(), bytes.size(), 0);
    if (got < 0) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(got));
    return MidiFileSeconds(bytes);
}

// What the audio thread shares with the player about the music stream (there is one).
struct EndWatch {
    std::atomic<bool> watching{false}; // a Play's end not yet reported
    std::atomic<bool> ended{false};
    std::atomic<unsigned> play{0};
    std::atomic<std::uint64_t> framesMixed{0};
    std::atomic<std::uint64_t> eventFrames{0}; // 0: the stream's own end only
    std::atomic<std::uint64_t> releaseFrames{0};
    std::atomic<int> bytesPerFrame{4};
    std::atomic<bool> sixteenBit{true};
};
EndWatch watch;

// The player whose file plays; touched on the program's thread only.
SdlMediaPlayer* playing = nullptr;

// Mixer calls are not allowed on the audio thread: the end goes to the program's thread.
void ReportEnd() {
    if (!watch.watching.exchange(false)) {
        return;
    }
    watch.ended = true;
    const unsigned play = watch.play;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app,
            [play] {
                if (playing != nullptr) {
                    playing->Ended(play);
                }
            },
            Qt::QueuedConnection);
    }
}

void SDLCALL MusicFinished() {
    ReportEnd();
}

int Peak(const Uint8* stream, int length) {
    int peak = 0;
    for (int i = 0; i + 1 < length; i += 2) {
        Sint16 sample;
        std::memcpy(&sample, stream + i, sizeof sample);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// Each mixed block, on the audio thread: past a MIDI file's last event, the first quiet
// block is its end.
void SDLCALL AfterMix(void*, Uint8* stream, int length) {
    const std::uint64_t events = watch.eventFrames;
    if (!watch.watching || events == 0) {
        return;
    }
    const std::uint64_t mixed = watch.framesMixed +=
        static_cast<std::uint64_t>(length / std::max(1, watch.bytesPerFrame.load()));
    if (mixed < events) {
        return;
    }
    if (mixed >= events + watch.releaseFrames ||
        (watch.sixteenBit && Peak(stream, length) <= QuietPeak)) {
        ReportEnd();
    }
}

} // namespace

SdlMediaPlayer::~SdlMediaPlayer() {
    Close();
    if (playing == this) {
        playing = nullptr;
    }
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
    const SdlApi& sdl = audio_.Api();
    const Mix_MusicType type = TypeByExtension(path);
    const std::optional<double> midiSeconds = type == MUS_WAV ? std::nullopt : MidiSeconds(fd);
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    SDL_RWops* stream = sdl.SDL_RWFromFP(file, SDL_TRUE);
    if (stream == nullptr) {
        error = sdl.SDL_GetError();
        std::fclose(file);
        return false;
    }
    music_ = sdl.Mix_LoadMUSType_RW(stream, type, 1);
    if (music_ == nullptr) {
        error = sdl.Mix_GetError();
        return false;
    }
    midiSeconds_ = sdl.Mix_GetMusicType(music_) == MUS_MID ? midiSeconds : std::nullopt;
    return true;
}

void SdlMediaPlayer::Play() {
    if (music_ == nullptr) {
        return;
    }
    const SdlApi& sdl = audio_.Api();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    sdl.Mix_QuerySpec(&frequency, &format, &channels);
    watch.watching = false;
    watch.ended = false;
    watch.play = ++play_;
    watch.framesMixed = 0;
    watch.eventFrames =
        midiSeconds_
            ? std::max<std::uint64_t>(1, static_cast<std::uint64_t>(*midiSeconds_ * frequency))
            : 0;
    watch.releaseFrames = static_cast<std::uint64_t>(MaxReleaseSeconds * frequency);
    watch.bytesPerFrame = std::max(1, channels * SDL_AUDIO_BITSIZE(format) / 8);
    watch.sixteenBit = format == AUDIO_S16SYS;
    playing = this;
    sdl.Mix_HookMusicFinished(MusicFinished);
    sdl.Mix_SetPostMix(AfterMix, nullptr);
    watch.watching = true;
    if (sdl.Mix_PlayMusic(music_, 1) != 0) {
        watch.watching = false;
    }
}

bool SdlMediaPlayer::Stopped() {
    return music_ == nullptr || watch.ended || audio_.Api().Mix_PlayingMusic() == 0;
}

void SdlMediaPlayer::Close() {
    if (music_ != nullptr) {
        const SdlApi& sdl = audio_.Api();
        // A halt is no end of the file's own.
        watch.watching = false;
        sdl.Mix_HaltMusic();
        sdl.Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    midiSeconds_.reset();
}

void SdlMediaPlayer::Ended(unsigned play) {
    if (music_ != nullptr && play == play_ && endHandler_) {
        const std::function<void()> handler = endHandler_; // it may replace itself
        handler();
    }
}

} // namespace qubrixel

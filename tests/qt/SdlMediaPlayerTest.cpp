// SPDX-License-Identifier: MIT
// The SDL media player and beep under SDL's disk driver, which writes the mixed output to a
// file instead of a sound card: what the program's own sounds really put out.
#include "qt/SdlMediaPlayer.h"
#include "platform/Random.h"
#include "qt/PosixFileSystem.h"
#include "qt/SdlAudio.h"
#include "qt/SdlBeep.h"
#include "settings/ModeParameters.h"
#include "sound/SoundPlayback.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempDir.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>

namespace qubrixel {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;

const std::string SoundsDir = QUBRIXEL_SOUNDS_DIR;

// Sets the audio driver for the next device opened, and puts the old setting back.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            old_ = old;
        }
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() { ::setenv("SDL_AUDIODRIVER", old_.c_str(), 1); }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::string old_ = "dummy";
};

// The disk driver writing into a fresh file.
struct DiskOutput {
    TempDir dir{"qubrixel-sdl"};
    std::string file = (dir / "out.raw").string();
    AudioDriver driver{"disk"};
    DiskOutput() { ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1); }

    // The loudest 16-bit sample written; the mixer's format is signed 16-bit.
    int Peak() const {
        const std::string bytes = testing::FileBytes(file);
        int peak = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            std::int16_t sample;
            std::memcpy(&sample, bytes.data() + i, 2);
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    }
    std::size_t Bytes() const { return testing::FileBytes(file).size(); }

    // How loud what was heard is: the RMS of the 10 ms windows above -50 dBFS (the silence
    // around and between notes left out), in dB of a full-scale square wave.
    double SoundingLevel() const {
        const std::string bytes = testing::FileBytes(file);
        const std::size_t window = 441 * 2; // 10 ms of stereo 44.1 kHz frames
        double sum = 0;
        std::size_t counted = 0;
        for (std::size_t start = 0; (start + window) * 2 <= bytes.size(); start += window) {
            double windowSum = 0;
            for (std::size_t i = start; i < start + window; ++i) {
                std::int16_t sample;
                std::memcpy(&sample, bytes.data() + 2 * i, 2);
                windowSum += static_cast<double>(sample) * sample;
            }
            if (10 * std::log10(windowSum / static_cast<double>(window) / (32768.0 * 32768.0) +
                                1e-20) >
                -50) {
                sum += windowSum;
                counted += window;
            }
        }
        return counted == 0
                   ? -200
                   : 10 * std::log10(sum / static_cast<double>(counted) / (32768.0 * 32768.0));
    }
};

bool PlaysToItsEnd(MediaPlayer& player, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!player.Stopped()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

TEST(SdlMediaPlayer, OurWaveAndMidiFilesPlayToTheirEndAndAreHeard) {
    for (const char* name : {"move.wav", "intro.mid", "win.mid"}) {
        DiskOutput out;
        {
            SdlAudio audio;
            SdlMediaPlayer player(audio);
            std::string error;
            ASSERT_TRUE(player.Open(SoundsDir + "/" + name, error)) << name << ": " << error;
            EXPECT_TRUE(player.Stopped()) << name << ": loaded, not started";
            player.Play();
            EXPECT_FALSE(player.Stopped()) << name;
            EXPECT_TRUE(PlaysToItsEnd(player, 20s)) << name;
            player.Close();
        }
        EXPECT_GT(out.Bytes(), 0u) << name;
        EXPECT_GT(out.Peak(), 2000) << name << " is silent";
    }
}

// The beep sits among the program's own sounds, neither covering their notes nor lost
// beneath them.
TEST(SdlBeep, TheBeepIsAsLoudAsTheProgramsOwnSounds) {
    std::vector<double> levels;
    for (const char* name : {"move.wav", "intro.mid", "win.mid"}) {
        DiskOutput out;
        {
            SdlAudio audio;
            SdlMediaPlayer player(audio);
            std::string error;
            ASSERT_TRUE(player.Open(SoundsDir + "/" + name, error)) << name << ": " << error;
            player.Play();
            ASSERT_TRUE(PlaysToItsEnd(player, 20s)) << name;
        }
        levels.push_back(out.SoundingLevel());
        std::printf("%s: %.1f dBFS\n", name, levels.back());
    }
    DiskOutput out;
    {
        SdlAudio audio;
        SdlBeep beep(audio);
        beep.Play();
        std::this_thread::sleep_for(400ms);
    }
    const double beep = out.SoundingLevel();
    std::printf("beep: %.1f dBFS\n", beep);
    EXPECT_LE(beep, *std::max_element(levels.begin(), levels.end()) + 1.0);
    EXPECT_GE(beep, *std::min_element(levels.begin(), levels.end()) - 1.0);
}

TEST(SdlMediaPlayer, CloseEndsPlayingAtOnce) {
    DiskOutput out;
    SdlAudio audio;
    SdlMediaPlayer player(audio);
    std::string error;
    ASSERT_TRUE(player.Open(SoundsDir + "/intro.mid", error)) << error;
    player.Play();
    std::this_thread::sleep_for(100ms);
    player.Close();
    EXPECT_TRUE(player.Stopped());
    player.Close(); // nothing open: nothing happens
}

TEST(SdlMediaPlayer, AFileTheMixerCannotReadFailsWithItsText) {
    DiskOutput out;
    SdlAudio audio;
    SdlMediaPlayer player(audio);
    const std::string bad = (out.dir / "bad.wav").string();
    { std::ofstream(bad) << "not a sound at all"; }
    std::string error;
    EXPECT_FALSE(player.Open(bad, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(player.Stopped());
}

TEST(SdlBeep, TheBeepSoundsBesideTheMusicWithoutStoppingIt) {
    DiskOutput out;
    {
        SdlAudio audio;
        SdlMediaPlayer player(audio);
        SdlBeep beep(audio);
        beep.Play();
        std::this_thread::sleep_for(300ms);
        std::string error;
        ASSERT_TRUE(player.Open(SoundsDir + "/intro.mid", error)) << error;
        player.Play();
        std::this_thread::sleep_for(200ms);
        beep.Play();
        std::this_thread::sleep_for(200ms);
        EXPECT_FALSE(player.Stopped());
        player.Close();
    }
    EXPECT_GT(out.Peak(), 2000);
}

TEST(SdlMediaPlayer, WithoutADeviceTheOpenFailsWithSdlsTextAndTheBeepIsSilent) {
    AudioDriver driver("no-such-driver");
    SdlAudio audio;
    SdlMediaPlayer player(audio);
    SdlBeep beep(audio);
    std::string error;
    EXPECT_FALSE(player.Open(SoundsDir + "/move.wav", error));
    EXPECT_EQ(error, SDL_GetError());
    EXPECT_NE(error.find("no-such-driver"), std::string::npos) << error;

    // Through the rules: the open failure's box with SDL's text; the beep says nothing.
    ModeParameters params;
    PosixFileSystem files;
    testing::ScriptedMessageBoxes boxes;
    Random random;
    SoundPlayback sound(params, player, beep, files, boxes, random);
    sound.PlaySoundEntry(SoundsDir + "/move.wav+");
    sound.BeepIfEnabled();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "File=\"" + SoundsDir + "/move.wav\" " + error);
    EXPECT_FALSE(sound.RepeatPending());
}

TEST(SdlAudio, OpeningTheDeviceLeavesTheSignalsToTheProgram) {
    AudioDriver driver("dummy");
    SdlAudio audio;
    std::string error;
    ASSERT_TRUE(audio.Open(error)) << error;
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(::sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

} // namespace
} // namespace qubrixel

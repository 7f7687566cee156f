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

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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

    // The longest silence (peaks under -60 dBFS) between the first and the last sound, in
    // seconds, from 10 ms windows.
    double LongestInnerSilence() const {
        const std::string bytes = testing::FileBytes(file);
        const std::size_t window = 441 * 2;
        std::vector<bool> sounding;
        for (std::size_t start = 0; (start + window) * 2 <= bytes.size(); start += window) {
            int peak = 0;
            for (std::size_t i = start; i < start + window; ++i) {
                std::int16_t sample;
                std::memcpy(&sample, bytes.data() + 2 * i, 2);
                peak = std::max(peak, std::abs(static_cast<int>(sample)));
            }
            sounding.push_back(peak > 33);
        }
        int longest = 0;
        int run = -1; // before the first sound
        for (const bool s : sounding) {
            if (s) {
                longest = std::max(longest, run);
                run = 0;
            } else if (run >= 0) {
                ++run;
            }
        }
        return longest * 0.01;
    }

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

// Forwards to a player and counts the files it opened.
class CountingPlayer : public MediaPlayer {
public:
    explicit CountingPlayer(MediaPlayer& player) : player_(player) {}
    bool Open(const std::string& path, std::string& error) override {
        ++opens;
        return player_.Open(path, error);
    }
    void Play() override { player_.Play(); }
    bool Stopped() override { return player_.Stopped(); }
    void Close() override { player_.Close(); }
    void SetEndHandler(std::function<void()> handler) override {
        player_.SetEndHandler(std::move(handler));
    }
    int opens = 0;

private:
    MediaPlayer& player_;
};

// A file with "+" comes back within half a second of its end, MIDI files too, whose
// synthesizer goes on "playing" for seconds after the last note; with the window's 500 ms
// tick polling beside it, through Qt's loop.
TEST(SdlMediaPlayer, ARepeatedFileStartsAgainWithinHalfASecondOfItsEnd) {
    for (const char* name : {"move.wav", "intro.mid", "win.mid"}) {
        DiskOutput out;
        {
            SdlAudio audio;
            SdlMediaPlayer real(audio);
            CountingPlayer player(real);
            SdlBeep beep(audio);
            ModeParameters params;
            PosixFileSystem files;
            testing::ScriptedMessageBoxes boxes;
            Random random;
            SoundPlayback sound(params, player, beep, files, boxes, random);
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout, [&sound] {
                if (sound.RepeatPending()) {
                    sound.PlayNextFromList();
                }
            });
            tick.start(500);
            sound.PlaySoundEntry(SoundsDir + "/" + name + "+");
            ASSERT_TRUE(QTest::qWaitFor([&player] { return player.opens >= 2; }, 15000)) << name;
            QTest::qWait(300);
            sound.StopSound();
            EXPECT_TRUE(boxes.shown.empty()) << name;
        }
        const double gap = out.LongestInnerSilence();
        std::printf("%s: %.2f s of silence before it came back\n", name, gap);
        EXPECT_LT(gap, 0.5) << name;
    }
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

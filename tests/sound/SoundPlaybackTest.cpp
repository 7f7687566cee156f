// SPDX-License-Identifier: MIT
#include "sound/SoundPlayback.h"

#include "platform/Beep.h"
#include "platform/Random.h"
#include "settings/ModeParameters.h"
#include "support/FakeFileSystem.h"
#include "support/FakeMediaPlayer.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/VirtualTime.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qubrixel {
namespace {

using testing::FakeFileSystem;
using testing::FakeMediaPlayer;
using testing::ScriptedMessageBoxes;
using testing::VirtualClock;
using testing::VirtualPump;
using Strings = std::vector<std::string>;

// Checks how sound entries turn into calls on a media player, with no real audio, disk or waiting.
// A test puts file contents, play lengths and failures into the fakes, hands an entry to the
// playback object, then lets virtual time run. A trailing "+" on the entry asks for repeats, which
// come from a 500 ms poll or from the end handler the playback object sets on the player. The
// results are read from the player's call log, the boxes shown and the repeat state. Steps within
// a test share one clock and one log, so their order matters.
struct CountingBeep : Beep {
    void Play() override { ++beeps; }
    int beeps = 0;
};

// An error box that can run something while it is open, as the ticks beneath a modal box do.
struct BoxesWithHandlers : ScriptedMessageBoxes {
    void Error(const std::string& text) override {
        // The text is recorded before the handler runs, so a box raised from inside the handler is
        // listed after this one.
        ScriptedMessageBoxes::Error(text);
        if (whileOpen) {
            whileOpen();
        }
    }
    std::function<void()> whileOpen;
};

// The playback rules over fakes in virtual time, polled by a 500 ms timer as the main
// window's timer does.
struct SoundRig {
    VirtualClock clock;
    VirtualPump pump{clock, 0.05};
    ModeParameters params;
    FakeMediaPlayer player{clock};
    CountingBeep beep;
    FakeFileSystem files;
    BoxesWithHandlers boxes;
    Random random{3};
    // Playback is built from the fakes above and clears its handler on the player when destroyed,
    // so it has to be declared after them: members are destroyed in reverse order.
    SoundPlayback sound{params, player, beep, files, boxes, random};
    // Declared last and so destroyed first, because its callback captures this rig and uses sound.
    std::unique_ptr<Timer> timer;

    SoundRig() {
        params.SoundMedia = true;
        timer = pump.CreateTimer(500, [this] {
            // RepeatPending is also true while a repeating file is still playing, so
            // PlayNextFromList is called then too and must leave that file alone.
            if (sound.RepeatPending()) {
                sound.PlayNextFromList();
            }
        });
        timer->SetEnabled(true);
    }
    void RunFor(double seconds) {
        // The condition is never met, so the run ends by time alone.
        pump.RunUntil([] { return false; }, seconds);
    }
    // Picks come from this script of indices into the list of n entries.
    void ScriptPicks(std::deque<int> picks, int n) {
        // The value lies in the middle of the wanted index's share of 0..1, away from rounding at
        // the borders: pick 2 of 3 gives 2.5 / 3 = 0.83, which scaled by 3 and truncated is 2
        // again. The script must hold at least as many picks as the test uses up, since front() on
        // an empty deque is undefined.
        random.ScriptForTesting([picks = std::move(picks), n]() mutable {
            const int pick = picks.front();
            picks.pop_front();
            return (pick + 0.5) / n;
        });
    }
    Strings Texts() const {
        Strings texts;
        for (const auto& box : boxes.shown) {
            // EXPECT works here where ASSERT would not compile, because ASSERT returns void from
            // the enclosing function.
            EXPECT_EQ(box.caption, "Error");
            texts.push_back(box.text);
        }
        return texts;
    }
};

TEST(SoundPlayback, AFilePlaysOnceAndTheDeviceStaysOpenUntilTheNextEntry) {
    SoundRig rig;
    rig.files.files["/s/a.wav"] = "";
    rig.sound.PlaySoundEntry("/s/a.wav");
    // The close comes first even though nothing has been opened yet.
    EXPECT_EQ(rig.player.calls, (Strings{"close", "open /s/a.wav", "play"}));
    EXPECT_TRUE(rig.sound.MediaOpened());
    EXPECT_FALSE(rig.sound.RepeatPending());
    rig.RunFor(5);
    // The file ended after its default length of 1 s, yet no close was added.
    EXPECT_EQ(rig.player.calls.size(), 3u); // nothing polls, nothing closes
    EXPECT_TRUE(rig.boxes.shown.empty());
}

TEST(SoundPlayback, AnAutoRepeatedFileStartsAgainWithinATickOfItsEnd) {
    SoundRig rig;
    rig.files.files["/s/tune.mid"] = "";
    rig.player.lengths["/s/tune.mid"] = 1.3;
    std::vector<double> starts;
    rig.sound.PlaySoundEntry("/s/tune.MID+"); // another case: no such file
    // The box names the file without the "+", which is removed before the lookup.
    EXPECT_EQ(rig.Texts(), (Strings{"File \"/s/tune.MID\" does not exist"}));
    EXPECT_FALSE(rig.sound.RepeatPending()); // the failed pick ends auto-repeat
    rig.RunFor(3);
    EXPECT_TRUE(rig.player.Opened().empty());

    rig.sound.PlaySoundEntry("/s/tune.mid+");
    for (int i = 0; i < 200; ++i) {
        // Counting the opens around a single pump step shows in which step a restart happened, so
        // the clock can be read right then.
        const std::size_t before = rig.player.Opened().size();
        rig.pump.ProcessMessages();
        if (rig.player.Opened().size() != before) {
            starts.push_back(rig.clock.Elapsed());
        }
    }
    ASSERT_GE(starts.size(), 5u);
    // The first play began before the loop, at the 3 s already run, and is not in starts.
    double previous = 3.0;
    for (const double start : starts) {
        EXPECT_GT(start - previous, 1.3 - 1e-9);
        // A restart waits for the file's 1.3 s and then at most one 500 ms tick. A start at 3.0
        // ends at 4.3, and with ticks on the half seconds restarts at 4.5, a gap of 1.5. The tiny
        // margin absorbs rounding in the summed clock.
        EXPECT_LE(start - previous, 1.3 + 0.5 + 1e-9);
        previous = start;
    }
    EXPECT_TRUE(rig.sound.RepeatPending());
    // The one box is from the misspelled entry at the top; the repeats added none.
    EXPECT_EQ(rig.boxes.shown.size(), 1u);
}

// A player that tells the end: a repeat starts again then, without waiting for a tick.
TEST(SoundPlayback, AnAutoRepeatedFileStartsAgainAsThePlayerReportsItsEnd) {
    SoundRig rig;
    rig.files.files["/s/tune.mid"] = "";
    rig.files.files["/s/once.wav"] = "";
    // Calling an empty std::function throws, so the test stops here if no handler was set.
    ASSERT_TRUE(rig.player.endHandler);
    rig.sound.PlaySoundEntry("/s/tune.mid+");
    // This moves the clock without running the pump, so no tick can cause the restart. The fake
    // counts a file as stopped once its full 1.0 s has passed.
    rig.clock.AddElapsed(1.0);
    rig.player.endHandler();
    rig.player.endHandler(); // a second report of the same end: the new play goes on
    EXPECT_EQ(rig.player.Opened(), (Strings{"/s/tune.mid", "/s/tune.mid"}));

    rig.sound.PlaySoundEntry("/s/once.wav");
    rig.clock.AddElapsed(1.0);
    rig.player.endHandler();
    EXPECT_EQ(rig.player.Opened().back(), "/s/once.wav");
    // Two opens of the repeating file and one of this one: an end report without auto-repeat opens
    // nothing.
    EXPECT_EQ(rig.player.Opened().size(), 3u);
}

TEST(SoundPlayback, PlaybackGoneLeavesThePlayerWithoutItsHandler) {
    VirtualClock clock;
    // The player lives outside the inner scope so that it can be examined after the playback
    // object is gone. A handler left behind would call into a destroyed object.
    FakeMediaPlayer player{clock};
    {
        ModeParameters params;
        CountingBeep beep;
        FakeFileSystem files;
        ScriptedMessageBoxes boxes;
        Random random;
        SoundPlayback sound{params, player, beep, files, boxes, random};
        EXPECT_TRUE(player.endHandler);
    }
    EXPECT_FALSE(player.endHandler);
}

TEST(SoundPlayback, AListPicksAtRandomAfterEachEndAndABlankPickWaitsForTheNextTick) {
    SoundRig rig;
    // The blank middle line counts as an entry, while the final line end adds none, which makes
    // three entries for the picks below.
    rig.files.files["/s/all.rnd"] = "/s/1.wav\r\n\r\n/s/3.wav\r\n";
    rig.files.files["/s/1.wav"] = "";
    rig.files.files["/s/3.wav"] = "";
    // Used at 0 s, 1.0 s, 2.0 s (blank), 2.5 s, 3.5 s and 4.0 s (both blank) and 4.5 s. The run
    // stops at 5.05 s, before the last file ends at 5.4 s, so no eighth pick is asked for.
    rig.ScriptPicks({2, 2, 1, 0, 1, 1, 2}, 3);
    // Each file ends 0.1 s before a tick.
    rig.player.lengths = {{"/s/1.wav", 0.9}, {"/s/3.wav", 0.9}};
    rig.sound.PlaySoundEntry("/s/all.rnd+");
    EXPECT_EQ(rig.sound.SoundList(), (Strings{"/s/1.wav", "", "/s/3.wav"}));
    EXPECT_EQ(rig.player.Opened(), (Strings{"/s/3.wav"}));
    rig.RunFor(1.05);
    EXPECT_EQ(rig.player.Opened(), (Strings{"/s/3.wav", "/s/3.wav"})); // twice in a row
    // At 2.0 s the blank pick plays nothing and leaves the poll on; at 2.5 s the next tick
    // picks again.
    rig.RunFor(1.0);
    EXPECT_EQ(rig.player.Opened().size(), 2u);
    EXPECT_TRUE(rig.sound.RepeatPending());
    rig.RunFor(1.0);
    EXPECT_EQ(rig.player.Opened(), (Strings{"/s/3.wav", "/s/3.wav", "/s/1.wav"}));
    rig.RunFor(2.0); // two blanks, at 3.5 s and 4.0 s
    EXPECT_EQ(rig.player.Opened(), (Strings{"/s/3.wav", "/s/3.wav", "/s/1.wav", "/s/3.wav"}));
    EXPECT_TRUE(rig.boxes.shown.empty());
}

TEST(SoundPlayback, ABlankPickWithoutAutoRepeatStaysSilent) {
    SoundRig rig;
    // The upper-case ending still marks a list: taken as a sound, this existing file would have
    // been opened. Its single line is blank, so any pick gives silence.
    rig.files.files["/s/one.RND"] = "\r\n";
    rig.sound.PlaySoundEntry("/s/one.RND");
    EXPECT_FALSE(rig.sound.RepeatPending());
    rig.RunFor(3);
    EXPECT_EQ(rig.player.calls, (Strings{"close"}));
    EXPECT_TRUE(rig.boxes.shown.empty());
}

TEST(SoundPlayback, FailuresShowTheirBoxAndEndAutoRepeat) {
    SoundRig rig;
    // A list with no lines has nothing to pick, so unlike a blank line it ends auto-repeat, and
    // without a box.
    rig.files.files["/s/empty.rnd"] = "";
    rig.files.files["/s/locked.rnd"] = "/s/a.wav\r\n";
    rig.files.unreadable.insert("/s/locked.rnd");
    rig.files.files["/s/bad.wav"] = "";
    // The list itself is found and read; the failure comes from the entry picked out of it.
    rig.files.files["/s/list.rnd"] = "/s/gone.wav\r\n";
    rig.player.failures["/s/bad.wav"] = "The file is not a valid wave file.";

    const struct {
        std::string entry;
        Strings boxes;
    } cases[] = {
        {"/s/none.rnd+", {"File \"/s/none.rnd\" does not exist"}},
        {"/s/empty.rnd+", {}},
        {"/s/locked.rnd+", {"File \"/s/locked.rnd\" cannot be read"}},
        {"/s/list.rnd+", {"File \"/s/gone.wav\" does not exist"}},
        {"/s/bad.wav+", {"File=\"/s/bad.wav\" The file is not a valid wave file."}},
        {"(stop)+", {"File \"(stop)\" does not exist"}},
    };
    for (const auto& c : cases) {
        rig.boxes.shown.clear();
        rig.sound.PlaySoundEntry(c.entry);
        EXPECT_EQ(rig.Texts(), c.boxes) << c.entry;
        EXPECT_FALSE(rig.sound.RepeatPending()) << c.entry;
        EXPECT_FALSE(rig.sound.MediaOpened()) << c.entry;
        // Two seconds span several ticks, enough for a repeat left on to show another box.
        rig.RunFor(2);
        EXPECT_EQ(rig.boxes.shown.size(), c.boxes.size()) << c.entry << ": no repeat";
    }
    // Opened() leaves out paths set to fail, so the attempt on bad.wav does not count.
    EXPECT_EQ(rig.player.Opened(), Strings{});
}

TEST(SoundPlayback, ThePlayerIsClosedBeforeTheExistenceTest) {
    SoundRig rig;
    rig.files.files["/s/a.wav"] = "";
    rig.sound.PlaySoundEntry("/s/a.wav+");
    Strings callsWhenShown;
    // The calls are copied while the box is open, which proves that the old sound is closed before
    // the user sees the message, not after it is dismissed.
    rig.boxes.whileOpen = [&] { callsWhenShown = rig.player.calls; };
    rig.sound.PlaySoundEntry("/s/missing.wav");
    EXPECT_EQ(callsWhenShown, (Strings{"close", "open /s/a.wav", "play", "close"}));
    EXPECT_FALSE(rig.player.Playing());
}

TEST(SoundPlayback, NoneLeavesARepeatingSoundAloneAndStopInAnyCaseSilencesIt) {
    SoundRig rig;
    rig.files.files["/s/a.wav"] = "";
    rig.sound.PlaySoundEntry("/s/a.wav+");
    // These entries return without even a close, unlike a missing file, which silences the player
    // first.
    for (const char* entry : {"", "(none)", "(NONE)", "(None)"}) {
        rig.sound.PlaySoundEntry(entry);
        EXPECT_TRUE(rig.sound.RepeatPending()) << entry;
        EXPECT_TRUE(rig.player.Playing()) << entry;
    }
    rig.RunFor(3);
    EXPECT_EQ(rig.player.Opened().size(), 3u);

    rig.sound.PlaySoundEntry("(STOP)");
    EXPECT_FALSE(rig.sound.RepeatPending());
    EXPECT_FALSE(rig.sound.AutoRepeat());
    EXPECT_FALSE(rig.player.Playing());
    EXPECT_EQ(rig.player.calls.back(), "close");
    rig.RunFor(3);
    EXPECT_EQ(rig.player.Opened().size(), 3u);

    rig.sound.PlaySoundEntry("/s/a.wav+");
    // The direct call has the same effect as the stop entry.
    rig.sound.StopSound();
    EXPECT_FALSE(rig.sound.RepeatPending());
    EXPECT_FALSE(rig.player.Playing());
}

TEST(SoundPlayback, EventsPlayTheirSlotOnlyWithMultimediaOnAndBeepsOnlyWithBeepsOn) {
    SoundRig rig;
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        const std::string path = "/s/slot" + std::to_string(slot) + ".wav";
        rig.files.files[path] = "";
        rig.params.SoundFile[static_cast<std::size_t>(slot)] = path;
    }
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        rig.sound.PlaySoundEvent(static_cast<SoundSlot>(slot));
        EXPECT_EQ(rig.player.Opened().back(), "/s/slot" + std::to_string(slot) + ".wav");
    }

    rig.params.SoundFile[SoundDraw] = "/s/slot0.wav+";
    rig.sound.PlaySoundEvent(SoundDraw);
    rig.params.SoundMedia = false;
    // The call count is compared rather than the opens, so that a stray close would be noticed
    // too.
    const std::size_t calls = rig.player.calls.size();
    rig.sound.PlaySoundEvent(SoundMove1);
    rig.sound.PlaySoundEvent(SoundIntro);
    EXPECT_EQ(rig.player.calls.size(), calls); // not started, and the repeat goes on
    EXPECT_TRUE(rig.sound.RepeatPending());
    rig.sound.PlaySoundEntry("/s/slot5.wav"); // the Preview button plays all the same
    EXPECT_EQ(rig.player.Opened().back(), "/s/slot5.wav");

    rig.sound.BeepIfEnabled();
    EXPECT_EQ(rig.beep.beeps, 1);
    rig.params.SoundBeep = false;
    rig.sound.BeepIfEnabled();
    EXPECT_EQ(rig.beep.beeps, 1);
}

TEST(SoundPlayback, ASoundStartedBeneathAnErrorBoxIsLeftAsItIs) {
    SoundRig rig;
    rig.files.files["/s/b.wav"] = "";
    rig.files.files["/s/bad.mid"] = "";
    rig.player.failures["/s/bad.mid"] = "no device";
    for (const char* failing : {"/s/missing.wav", "/s/missing.rnd+", "/s/bad.mid+"}) {
        // The handler starts a repeating sound from inside the failing call. When the box closes,
        // that outer call resumes and must not close the player or clear the repeat, as both now
        // belong to the newer sound.
        rig.boxes.whileOpen = [&] {
            rig.boxes.whileOpen = nullptr;
            rig.sound.PlaySoundEntry("/s/b.wav+");
        };
        rig.sound.PlaySoundEntry(failing);
        EXPECT_EQ(rig.player.calls.back(), "play") << failing;
        EXPECT_TRUE(rig.player.Playing()) << failing;
        EXPECT_TRUE(rig.sound.MediaOpened()) << failing;
        EXPECT_TRUE(rig.sound.RepeatPending()) << failing;
        // A single file is held as a list of one, so the same repeat path serves files and lists.
        EXPECT_EQ(rig.sound.SoundList(), Strings{"/s/b.wav"}) << failing;
    }
}

TEST(SoundPlayback, MessagesAreCutAt255Characters) {
    SoundRig rig;
    const std::string path = "/" + std::string(250, 'd') + ".wav";
    rig.sound.PlaySoundEntry(path);
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    // The path has 1 + 250 + 4 = 255 characters and the opening words with their quote 6 more, so
    // the cut drops the last 6 characters of the path and the rest of the message.
    EXPECT_EQ(rig.boxes.shown[0].text, ("File \"" + path).substr(0, 255));
}

} // namespace
} // namespace qubrixel

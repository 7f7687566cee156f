// SPDX-License-Identifier: MIT
#include "setup/CopyFile.h"

#include "support/FakeDisk.h"
#include "support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

namespace qubrixel {
namespace {

using namespace qubrixel::testing;

// Records what the progress window was asked, and the hourglass at each box shown.
struct RecordingProgress : CopyProgress {
    // All three methods append to the same list, so a test can check their order against each
    // other as well as their arguments.
    void ShowPaths(const std::string& source, const std::string& destination) override {
        events.push_back("show " + source + " -> " + destination);
    }
    void Pause(int seconds) override { events.push_back("pause " + std::to_string(seconds)); }
    void SetHourglass(bool on) override {
        hourglass = on;
        events.push_back(on ? "hourglass" : "arrow");
    }
    std::vector<std::string> events;
    bool hourglass = false;
};

// The user has to answer a box, so the pointer must be an arrow by the time one opens. Both
// overrides note the pointer's state first and then hand the box on to the scripted version.
struct WatchingBoxes : ScriptedMessageBoxes {
    explicit WatchingBoxes(const RecordingProgress& p) : progress(p) {}
    void Error(const std::string& text) override {
        // Once set, the flag stays set, so a single check at the end of a test covers every box
        // shown.
        hourglassAtBox = hourglassAtBox || progress.hourglass;
        ScriptedMessageBoxes::Error(text);
    }
    bool Confirm(const std::string& text) override {
        hourglassAtBox = hourglassAtBox || progress.hourglass;
        return ScriptedMessageBoxes::Confirm(text);
    }
    const RecordingProgress& progress;
    bool hourglassAtBox = false;
};

struct CopyRig {
    FakeDisk fs;
    RecordingProgress progress;
    // Holds a reference to progress, which is therefore declared before it.
    WatchingBoxes boxes{progress};

    CopyOutcome Copy(const std::string& source, const std::string& destination) {
        // Disk and boxes travel as one braced group, while progress is a separate argument.
        return CopyOneFile(source, destination, {fs, boxes}, progress);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& b : boxes.shown) {
            texts.push_back(b.caption + ": " + b.text);
        }
        return texts;
    }
};

TEST(CopyOneFile, CopiesInBlocksAfterShowingBothPathsForTwoSeconds) {
    // The sizes cover an empty file, a single byte, one byte short of a block, one full block, two
    // full blocks, and two blocks with 904 bytes over.
    for (const std::size_t size : {0u, 1u, 2047u, 2048u, 4096u, 5000u}) {
        CopyRig rig;
        std::string content(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            // The cast keeps the low byte, so i = 37 gives 259 and is stored as 3. The content
            // holds zero bytes and bytes above 127, which a copy that treated it as text would
            // damage.
            content[i] = static_cast<char>(i * 7);
        }
        // The mask leaves 0111, the execute bits alone, which is what the fake disk stores and
        // what is compared below.
        rig.fs.files["/src/qubrixel"] = {content, 0755 & 0111};
        EXPECT_EQ(rig.Copy("/src/qubrixel", "/floppy/qubrixel"), CopyOutcome::Copied);
        EXPECT_EQ(rig.progress.events,
                  (std::vector<std::string>{"show /src/qubrixel -> /floppy/qubrixel", "pause 2",
                                            "hourglass", "arrow"}));
        EXPECT_EQ(rig.fs.Content("/floppy/qubrixel"), content) << size;
        EXPECT_EQ(rig.fs.files["/floppy/qubrixel"].execute, 0111u) << "execute bits kept";
        // Full blocks, and the end seen as a read of nothing.
        EXPECT_EQ(rig.fs.readRequests.size(), size / 2048 + (size % 2048 ? 1 : 0) + 1) << size;
        for (std::size_t request : rig.fs.readRequests) {
            // The last block is asked for at full size too. The copy relies on the count it gets
            // back, not on a size known beforehand.
            EXPECT_EQ(request, CopyBufferSize);
        }
        EXPECT_TRUE(rig.boxes.shown.empty());
    }
}

TEST(CopyOneFile, AMissingSourceIsReportedAndNothingIsWritten) {
    CopyRig rig;
    EXPECT_EQ(rig.Copy("/src/qubrixel.HLP", "A:qubrixel.HLP"), CopyOutcome::Failed);
    EXPECT_EQ(rig.Texts(),
              std::vector<std::string>{"Error: File \"/src/qubrixel.HLP\" does not exist"});
    EXPECT_TRUE(rig.fs.log.empty());
    // The two events are the paths and the pause. The source is looked for after both and before
    // the hourglass.
    EXPECT_EQ(rig.progress.events.size(), 2u) << "no hourglass";
}

TEST(CopyOneFile, AnExistingDestinationIsReplacedOnlyAfterOk) {
    for (const bool answer : {false, true}) {
        CopyRig rig;
        rig.fs.files["/src/qubrixel"] = {"new", 0};
        rig.fs.files["/dst/qubrixel"] = {"old", 0};
        rig.boxes.answers = {answer};
        EXPECT_EQ(rig.Copy("/src/qubrixel", "/dst/qubrixel"),
                  answer ? CopyOutcome::Copied : CopyOutcome::ReplaceDeclined);
        EXPECT_EQ(rig.Texts(), std::vector<std::string>{
                                   "Confirm: File \"/dst/qubrixel\" already exists.  Replace?"});
        EXPECT_EQ(rig.fs.Content("/dst/qubrixel"), answer ? "new" : "old");
        EXPECT_FALSE(rig.boxes.hourglassAtBox);
    }
}

TEST(CopyOneFile, AFileIsNeverCopiedOntoItself) {
    CopyRig rig;
    rig.fs.files["/games/qubrixel"] = {"program", 0111};
    // The two names differ as text, so comparing the strings would miss that they are one file.
    // The alias lets the fake disk tell.
    rig.fs.aliases["qubrixel"] = "/games/qubrixel"; // an empty floppy prefix, run from /games
    EXPECT_EQ(rig.Copy("/games/qubrixel", "qubrixel"), CopyOutcome::Failed);
    // The error is the one box shown. The check comes before the question about replacing, or the
    // user could agree to overwrite the source.
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Error: Copy error: \"qubrixel\" is the "
                                                    "source file itself"});
    EXPECT_EQ(rig.fs.Content("/games/qubrixel"), "program");
    EXPECT_TRUE(rig.fs.log.empty());
}

TEST(CopyOneFile, AFailedCopyLeavesTheOlderCopyAndSaysWhy) {
    const struct {
        const char* name;
        bool unreadable;
        // A value limits the bytes the fake disk takes, and nullopt sets no limit. With 3000 free,
        // the first block of 2048 fits and the second, reaching 4096, does not.
        std::optional<std::size_t> freeSpace;
        const char* error;
    } cases[] = {
        {"full disk part-way", false, 3000, "Copy error: No space left on device"},
        {"unreadable source", true, std::nullopt, "Copy error: Input/output error"},
    };
    for (const auto& c : cases) {
        // No answer is scripted, and the copy still gets past the replace question, so the boxes
        // agree by default.
        CopyRig rig;
        rig.fs.files["/src/qubrixel"] = {std::string(5000, 'x'), 0};
        rig.fs.files["/dst/qubrixel"] = {"older copy", 0};
        if (c.unreadable) {
            rig.fs.unreadable.insert("/src/qubrixel");
        }
        rig.fs.freeSpace = c.freeSpace;
        EXPECT_EQ(rig.Copy("/src/qubrixel", "/dst/qubrixel"), CopyOutcome::Failed) << c.name;
        // Box 0 is the question about the existing file and box 1 the error, which is why the
        // checks below use index 1.
        ASSERT_EQ(rig.boxes.shown.size(), 2u) << c.name;
        EXPECT_EQ(rig.boxes.shown[1].text, c.error) << c.name;
        EXPECT_EQ(rig.boxes.shown[1].caption, "Error");
        EXPECT_FALSE(rig.boxes.hourglassAtBox) << "the arrow is back before the box";
        // The old content survives a failure after the first block, so the new bytes must not go
        // straight into the old file.
        EXPECT_EQ(rig.fs.Content("/dst/qubrixel"), "older copy") << c.name;
    }
}

TEST(CopyOneFile, ASourceChangedDuringTheCopyOrADeviceInTheWayKeepsWhatWasThere) {
    CopyRig changing;
    changing.fs.files["/src/qubrixel"] = {std::string(5000, 'x'), 0};
    changing.fs.files["/dst/qubrixel"] = {"older copy", 0};
    // The fake disk makes this source look changed while it is being read. All its bytes can be
    // read, yet the copy must not count as good.
    changing.fs.changingSources.insert("/src/qubrixel");
    changing.boxes.answers = {true};
    EXPECT_EQ(changing.Copy("/src/qubrixel", "/dst/qubrixel"), CopyOutcome::Failed);
    EXPECT_EQ(changing.Texts().back(),
              "Error: Copy error: the source file changed while it was copied");
    EXPECT_EQ(changing.fs.Content("/dst/qubrixel"), "older copy");
    EXPECT_FALSE(changing.boxes.hourglassAtBox);

    CopyRig device;
    device.fs.files["/src/qubrixel"] = {"program", 0};
    // A device is refused before the replace question, so a single error box is expected and the
    // disk log stays empty.
    device.fs.specialFiles.insert("/floppy/qubrixel");
    EXPECT_EQ(device.Copy("/src/qubrixel", "/floppy/qubrixel"), CopyOutcome::Failed);
    EXPECT_EQ(device.Texts(), std::vector<std::string>{"Error: Copy error: \"/floppy/qubrixel\" "
                                                       "is not an ordinary file"});
    EXPECT_TRUE(device.fs.log.empty()) << "not replaced, not asked about";
}

} // namespace
} // namespace qubrixel

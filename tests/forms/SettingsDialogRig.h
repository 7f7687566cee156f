// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Paramtrs.h"
#include "forms/Sndfiles.h"

#include "settings/SettingsFile.h"
#include "support/FakeDisk.h"
#include "support/FakeModulePath.h"
#include "support/MemoryProfile.h"
#include "support/RecordingSound.h"
#include "support/ScriptedColorDialog.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qubrixel::testing {

// What the Parameters and Multimedia files dialogs run over: the settings record on a
// profile in memory (mode 0 selected, its "has been recreated" box cleared), scripted boxes
// and dialogs, recorded sound.
class SettingsDialogTest : public ::testing::Test {
protected:
    SettingsDialogTest() {
        settings.SelectModeParameters(0);
        boxes.shown.clear();
    }

    std::string Ini() const { return settings.IniFileName(); }
    std::string Stored(int mode, const std::string& key) {
        return profile.ReadString(Ini(), SectionName(mode), key, "<absent>");
    }
    void Put(int mode, const std::string& key, const std::string& value) {
        profile.Put(Ini(), SectionName(mode), key, value);
    }
    SoundFilesServices SoundFiles() {
        return {settings, sound, fileDialogs, disk, boxes, row, soundsDirectory};
    }
    ParametersServices Parameters() { return {settings, colors, SoundFiles()}; }

    MemoryProfile profile;
    ScriptedMessageBoxes boxes;
    FakeModulePath module;
    SettingsFile settings{profile, boxes, module};
    ScriptedColorDialog colors;
    RecordingSound sound;
    ScriptedFileDialogs fileDialogs;
    FakeDisk disk;
    std::int16_t row = 0; // the Multimedia files dialog's current row
    std::string soundsDirectory = "/opt/qubrixel/sounds/";
};

} // namespace qubrixel::testing

// SPDX-License-Identifier: MIT
#pragma once

#include "settings/ModeParameters.h"

#include <string>

namespace qubrixel {

class ProfileStore;
class MessageBoxes;
class ModulePath;
class FileLocations;

// The per-mode parameters in the INI file beside the executable, or in the user's
// configuration directory when the executable's directory cannot be written (see
// SettingsLocation.h).
class SettingsFile {
public:
    // Without locations the file is always beside the executable.
    SettingsFile(ProfileStore& profile, MessageBoxes& boxes, const ModulePath& module,
                 FileLocations* locations = nullptr);

    // IniFileName := the executable's path with its extension replaced by ".INI", or that
    // file name in the configuration directory, which is made when missing.
    void BuildIniFileName();
    // Recreates a missing file, then loads the mode's section into Parameters.
    void SelectModeParameters(int mode);
    void LoadModeParameters(int mode);
    // Writes every field in one rewrite of the file; on false the file is as it was.
    bool SaveModeParameters(int mode);
    // As SaveModeParameters, with the error box on failure.
    bool SaveModeParametersReporting(int mode);
    // Writes the defaults of all three modes and tells the user when the file exists.
    void RecreateSettingsFile();

    const std::string& IniFileName() const { return iniFileName_; }
    ModeParameters Parameters;

private:
    ProfileStore& profile_;
    MessageBoxes& boxes_;
    const ModulePath& module_;
    FileLocations* locations_;
    std::string iniFileName_;
};

// The section of each game mode.
const char* SectionName(int mode);
// The default player names by mode and player (1..2).
const char* DefaultPlayerName(int mode, int player);
// The colour a colour text stands for; fallback when the text is not a decimal number.
unsigned ColorFromText(const std::string& text, unsigned fallback);

} // namespace qubrixel

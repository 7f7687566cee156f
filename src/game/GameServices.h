// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

class CommandLine;
class DriveMap;
class MessageBoxes;
class ModulePath;
class OtherWindows;
class Random;
class SettingsFile;
class SoundEvents;
class TimeBase;

// Everything the rules of the main window reach outside themselves.
struct GameServices {
    TimeBase& time;
    MessageBoxes& boxes;
    SoundEvents& sound;
    Random& random;
    OtherWindows& windows;
    SettingsFile& settings;
    const ModulePath& module;
    const CommandLine& commandLine;
    const DriveMap& drives;
};

} // namespace qubrixel

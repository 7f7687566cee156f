// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

class MessageBoxes;
class ProgramHooks;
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
    ProgramHooks& hooks;
    SettingsFile& settings;
};

} // namespace qubrixel

// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace qubrixel {

// The time from a Standard MIDI File's start to its last event (the latest end of its tracks)
// in seconds, following its tempo changes; nothing when the bytes are no such file. A RIFF
// MIDI file counts by the file it holds.
std::optional<double> MidiFileSeconds(std::string_view bytes);

} // namespace qubrixel

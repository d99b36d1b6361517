#pragma once

#include <string_view>

namespace vx::bake {

/// The length in seconds of a standard MIDI file with one tempo, to the nearest eighth note.
double MidiLength(std::string_view file);

}  // namespace vx::bake

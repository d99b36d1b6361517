/*
 * Works out how long a MIDI file plays by adding up the waiting times in each track. MidiLength
 * walks the chunks and hands each one to TicksOfTrack in a Cursor of its own, so a track cannot
 * read into the next. The longest track counts, and the last tempo read applies to the whole file.
 */
#include "bake/audio/Midi.h"

#include <cmath>
#include <utility>

#include "base/Error.h"

namespace vx::bake {
namespace {

constexpr unsigned META_EVENT = 0xFF;
constexpr unsigned SET_TEMPO = 0x51;
constexpr unsigned SYSTEM_EXCLUSIVE = 0xF0;

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }

    // All reading ends up here, so data that stops early throws instead of being read past its
    // end.
    std::string_view Take(std::size_t count) {
        Expect(count <= _rest.size(), "the MIDI file is cut short");
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    unsigned Number(std::size_t size) {
        unsigned value = 0;
        for (const unsigned char byte : Take(size)) value = value << 8 | byte;
        return value;
    }

    // Seven bits a byte, highest first, with the top bit set on all but the last: 0x81 0x48 is 1 *
    // 128 + 72 = 200.
    unsigned VariableNumber() {
        unsigned value = 0;
        for (unsigned byte = 0x80; byte & 0x80;) value = value << 7 | ((byte = Number(1)) & 0x7F);
        return value;
    }

private:
    std::string_view _rest;
};

unsigned TicksOfTrack(Cursor track, unsigned& microsecondsPerBeat) {
    unsigned ticks = 0;
    while (!track.AtEnd()) {
        ticks += track.VariableNumber();
        const unsigned status = track.Number(1);
        // Only a meta event has a type byte, and this reads it whether or not it turns out to be a
        // tempo.
        const bool isTempo = status == META_EVENT && track.Number(1) == SET_TEMPO;
        const bool hasOneParameter = (status & 0xE0) == 0xC0;
        const unsigned size = status >= SYSTEM_EXCLUSIVE ? track.VariableNumber() : hasOneParameter ? 1 : 2;
        // Reading the value is also how other events are skipped. A long one overflows, which does
        // no harm as only a tempo is kept.
        const unsigned value = track.Number(size);
        if (isTempo) microsecondsPerBeat = value;
    }
    return ticks;
}

}  // namespace

// With 480 ticks to a beat, an eighth is 240. A track of 3850 ticks rounds to 16 eighths, which at
// 500,000 microseconds a beat last 16 * 500,000 / 2e6 = 4 s.
double MidiLength(std::string_view file) {
    Cursor cursor(file);
    cursor.Take(12);
    const double ticksPerEighth = cursor.Number(2) / 2.0;
    // The standard's tempo for a file that sets none.
    unsigned microsecondsPerBeat = 500'000;
    unsigned ticks = 0;
    while (!cursor.AtEnd()) {
        cursor.Take(4);
        ticks = std::max(ticks, TicksOfTrack(Cursor(cursor.Take(cursor.Number(4))), microsecondsPerBeat));
    }
    return std::round(ticks / ticksPerEighth) * microsecondsPerBeat / 2e6;
}

}  // namespace vx::bake

/*
 * Reads and writes a DateTime field as the platform clock's stored text, though writing a default
 * DateTime bypasses the clock.
 */
#include "engine/fields/DateCodec.h"

#include "platform/Platform.h"

namespace vx {

void Codec<DateTime>::Read(DateTime& value, const Json& json, const ReadOptions&) {
    value = Platform::Get().GetClock().FromStored(json.AsText());
}

Json Codec<DateTime>::Write(const DateTime& value) {
    return value == DateTime() ? std::string() : Platform::Get().GetClock().ToStored(value);
}

}  // namespace vx

/*
 * Checks that the bytes are an Ogg Vorbis sound and works out its length from two header fields,
 * without decoding it.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>

#include "base/Error.h"

namespace vx {
namespace {

// The length is given because the mark ends in a zero byte, at which a plain literal would stop.
constexpr std::string_view PAGE_MARK{"OggS\0", 5};
constexpr std::string_view FORMAT_MARK = "\x01vorbis";
constexpr std::size_t SAMPLE_COUNT_IN_PAGE = 6;
constexpr std::size_t SAMPLE_RATE_IN_FORMAT = 12;

// Goes from the last byte down to the first, so the bytes 44 AC 00 00 give 0xAC44, which is 44100.
std::uint64_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t size) {
    Expect(at + size <= bytes.size(), "the sound is cut short");
    std::uint64_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
    return value;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& bytes) {
    const std::size_t format = bytes.find(FORMAT_MARK);
    Expect(bytes.starts_with(PAGE_MARK) && format != std::string::npos, "not an Ogg Vorbis sound");
    const std::uint64_t rate = LittleEndian(bytes, format + SAMPLE_RATE_IN_FORMAT, 4);
    // The last page carries the sample count of the whole stream: 88200 samples at a rate of 44100
    // make 2 seconds.
    const std::uint64_t samples = LittleEndian(bytes, bytes.rfind(PAGE_MARK) + SAMPLE_COUNT_IN_PAGE, 8);
    Expect(rate > 0, "the sound has no sample rate");

    auto clip = std::make_shared<AudioClip>();
    clip->_encoded = bytes;
    clip->_length = static_cast<float>(samples) / static_cast<float>(rate);
    return clip;
}

}  // namespace vx

#pragma once

#include "engine/assets/Assets.h"

namespace vx {

/// A piece of music or a sound, kept as Ogg Vorbis until the device needs it.
class AudioClip : public Resource {
public:
    static constexpr std::string_view EXTENSION = ".ogg";
    static std::shared_ptr<AudioClip> Load(const std::string& bytes);

    const std::string& Encoded() const { return _encoded; }
    /// In seconds.
    float Length() const { return _length; }

private:
    std::string _encoded;
    float _length = 0;
};

}  // namespace vx

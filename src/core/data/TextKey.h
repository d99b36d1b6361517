#pragma once

#include <string>

#include "engine/fields/Codec.h"

namespace vx {

/// A field that names a text of the dialog table. The baker makes sure that the text exists.
struct TextKey {
    std::string key;

    explicit operator bool() const { return !key.empty(); }
    /// The text in the player's language.
    std::string Text() const;
    bool operator==(const TextKey&) const = default;
};

VX_DECLARE_CODEC(TextKey);

/// Throws unless the dialog table has a text with that key; what the baker's checks call.
void ExpectText(const std::string& key);

}  // namespace vx

#pragma once

#include "engine/assets/Asset.h"

namespace vx {

class Fields;
class Font;
class SpriteSet;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set in its box. docs/content/text.md describes each field.
struct TextStyle {
    Asset<Font> font{"fonts/plain"};
    Asset<SpriteSet> sprites = {};
    float size = 44;
    /// A text that does not fit shrinks, but not below this. 0 keeps its size.
    float minSize = 20;
    /// From one line to the next, in ems.
    float lineHeight = 1.25f;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Shows tags as they are written, for text that comes from the player or the network.
    bool literal = false;

    void Describe(Fields& f);
    bool operator==(const TextStyle&) const = default;
};

}  // namespace vx

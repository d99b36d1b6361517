#pragma once

#include "engine/assets/Assets.h"
#include "engine/canvas/Anchor.h"

namespace vx {

class Texture;

/// A picture for the interface: a texture, one pixel of which is one reference pixel, and its nine-slice borders.
class Sprite : public Resource {
public:
    static constexpr std::string_view EXTENSION = ".png";
    static std::shared_ptr<Sprite> Wrap(const std::string& id);

    explicit Sprite(std::shared_ptr<Texture> texture, const Insets& border = {})
        : _texture(std::move(texture)), _border(border) {}

    const Texture& GetTexture() const { return *_texture; }
    Vec2 Size() const;
    /// What keeps its size when the picture is stretched.
    const Insets& Border() const { return _border; }

private:
    std::shared_ptr<Texture> _texture;
    Insets _border;
};

}  // namespace vx

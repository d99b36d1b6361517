/*
 * Builds a sprite from the texture of the same id, with borders read from its `.slice` file where
 * one exists and default borders otherwise.
 */
#include "engine/canvas/Sprite.h"

#include "engine/render/Texture.h"

namespace vx {

std::shared_ptr<Sprite> Sprite::Wrap(const std::string& id) {
    constexpr std::string_view SLICE = ".slice";
    Insets border;
    if (Assets::Exists(id, SLICE)) At(id, [&] { ReadJson(border, Json::Parse(ReadFile(Assets::Locate(id, SLICE)))); });
    return std::make_shared<Sprite>(Assets::Load<Texture>(id), border);
}

Vec2 Sprite::Size() const {
    return _texture->Size();
}

}  // namespace vx

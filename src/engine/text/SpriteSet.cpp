/*
 * Looks up a picture by its number and accepts any: one outside the list, or an entry without a
 * sprite, gives null.
 */
#include "engine/text/SpriteSet.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(SpriteSet);

void SpriteSet::Describe(Fields& f) {
    f.Require("sprites", sprites);
}

const Texture* SpriteSet::Find(int index) const {
    const Sprite* sprite = index >= 0 && index < std::ssize(sprites) ? sprites[index].Get() : nullptr;
    return sprite ? &sprite->GetTexture() : nullptr;
}

}  // namespace vx

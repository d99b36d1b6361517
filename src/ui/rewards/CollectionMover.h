#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Image;
class Sprite;

/// A pooled handful of icons that fly to a counter one after another.
class CollectionMover : public Component {
public:
    float speed = 10;
    std::vector<Ref<Image>> collections;

    void Describe(Fields& f) override;

    /// Flies at most `max` icons from a world position on the canvas.
    void Show(Asset<Sprite> icon, Vec2 pos, Object& target, int max);

private:
    Routine IEFly(Asset<Sprite> icon, Vec3 from, Vec3 to, int count);
};

}  // namespace vx

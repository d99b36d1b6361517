#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vx {

class CollectionMover;
class Sprite;

/// Flies any number of handfuls of coins or food to their counters.
class CollectionGUI : public Component {
public:
    Ref<Object> coinTarget;
    Ref<Object> foodTarget;
    Asset<Sprite> coinSprite;
    Asset<Sprite> foodSprite;
    Template<CollectionMover> mover;

    void Describe(Fields& f) override;

    /// `from` is a world position on the canvas.
    void ShowCoin(Vec2 from, int coinNumber);
    void ShowFood(Vec2 from, int foodNumber);
};

}  // namespace vx

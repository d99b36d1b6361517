#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class BattleLegendTut;
class Canvas;
class Image;

/// The timing bar of the story's scripted legend battle: it lights its segments as the battle's bar does and hands the
/// factor to the tutorial overlay instead of to a battle.
class TickLegendTut : public Component {
public:
    std::vector<Ref<Image>> elements;
    std::vector<Ref<Canvas>> tweenAnims;
    Ref<BattleLegendTut> battleLegendTut;
    Ref<Canvas> curTween;

    void Describe(Fields& f) override;

    void GetBonusDamageLegendBattle(int idx);
};

}  // namespace vx

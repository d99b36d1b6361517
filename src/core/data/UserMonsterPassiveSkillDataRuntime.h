#pragma once

#include "core/data/SkillVariable.h"
#include "core/data/TextKey.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

class Sprite;

/// One passive skill, or the icon, effect and message of a status.
class UserMonsterPassiveSkillDataRuntime : public DataAsset {
public:
    int conditionID = 0;
    int functionID = 0;
    TextKey nameKey;
    TextKey desKey;
    TextKey skillDesKey;
    Asset<Sprite> mainIcon;
    Asset<Sprite> subIcon;
    Template<> effect;
    SkillVariable conditionSkillVariable;
    SkillVariable functionSkillVariable;

    void Describe(Fields& f) override;
};

}  // namespace vx

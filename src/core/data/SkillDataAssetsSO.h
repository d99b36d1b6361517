#pragma once

#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

class Sprite;

/// How an active skill looks. Both lists have an entry for each element.
class SkillDataSO : public DataAsset {
public:
    struct Config {
        float cond1 = 0;
        std::vector<float> true1;
        float cond2 = 0;
        std::vector<float> true2;
        std::vector<float> false2;

        void Describe(Fields& f);
    };

    int skillID = 0;
    std::vector<Asset<Sprite>> skillIcon;
    Config config;
    /// The effects.
    std::vector<Template<>> skills;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// The icon in the element of a species.
    const Asset<Sprite>& GetSkillIcon(int monsterId) const;
};

/// The looks of all active skills.
class SkillDataAssetsSO : public DataAsset {
public:
    std::vector<Asset<SkillDataSO>> listSkillDataSO;

    void Describe(Fields& f) override;
};

}  // namespace vx

#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

/// What an egg hatches, or what a fragment costs to merge. It rides on the model of every egg and fragment item, where
/// the bag reads it without making a copy.
class EggController : public Component {
public:
    static constexpr int DEFAULT_FRAGMENT_REQUIRED = 20;
    /// Stored levels end below this.
    static constexpr int LEVEL_LIMIT = 300;

    /// The species, each as likely as the others.
    std::vector<int> monsterIds;
    /// Stored levels, counting from 0: from `levelMin` up to but not including `levelMax`.
    int levelMin = 0;
    int levelMax = 1;
    /// On a fragment: how many make one egg.
    int fragmentRequired = DEFAULT_FRAGMENT_REQUIRED;

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx

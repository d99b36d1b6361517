#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

namespace ZKR {
class DamageBonusPanel;
}

/// One layout of the timing bar, with the table of factors that it uses.
class DamageBonusBar : public Component {
public:
    Ref<ZKR::DamageBonusPanel> tick;
    int ID = 0;

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
};

/// The three layouts of the timing bar, by the battle's bar id.
class DamageBonusBarGroup : public Component {
public:
    static constexpr int BAR_COUNT = 3;

    std::vector<Ref<DamageBonusBar>> damageBonusBar;

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx

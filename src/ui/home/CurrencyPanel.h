#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Holds the counters of the three balances.
class CurrencyPanel : public Component {
public:
    void Describe(Fields& f) override;

    /// Leads to the purchase shop, once that is unlocked.
    void OnClick_Add();
};

}  // namespace vx

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vx {

class CellInfo;

/// Passes the presses of the player and trade panels' buttons on to the board beside it.
class Panel : public Component {
public:
    Ref<CellInfo> cellInfo;

    void Describe(Fields& f) override;

    /// "panel1" to "panel4" open the panel of player 0 to 3; "trade1" to "trade3" pick a trading partner.
    void Show(const std::string& name);

protected:
    void OnCreate() override;
};

}  // namespace vx

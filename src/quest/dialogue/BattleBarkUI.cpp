#include "quest/dialogue/BattleBarkUI.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BattleBarkUI);

void BattleBarkUI::Show(std::string_view /*key*/, std::vector<std::string> /*names*/) {}

bool BattleBarkUI::IsEmpty() {
    return true;
}

}  // namespace vx

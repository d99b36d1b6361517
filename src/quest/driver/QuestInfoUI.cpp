#include "quest/driver/QuestInfoUI.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(QuestInfoUI);

}  // namespace vx

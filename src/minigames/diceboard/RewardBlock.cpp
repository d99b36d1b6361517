/*
 * Holds one cell's reward and the spawned body that shows it, and answers a landing by making that
 * body jump.
 */
#include "minigames/diceboard/RewardBlock.h"

#include "engine/fields/Fields.h"
#include "minigames/diceboard/MonopolyBlock.h"
#include "minigames/diceboard/MonopolyGameHandler.h"

namespace vx {

VX_REGISTER(RewardBlock);

void RewardBlock::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("quantity", quantity);
}

void RewardBlock::Init(int item, int value, int index) {
    id = item;
    quantity = value;
    // The old body is hidden as well as destroyed, so a repeated Init leaves just the new one
    // showing.
    if (_block) {
        _block->SetActive(false);
        _block->GetObject().Destroy();
    }
    const Ref<MonopolyGameHandler> game = MonopolyGameHandler::Instance();
    MonopolyBlock& body = game->blockPrefab.Instantiate(&GetObject());
    body.GetObject().SetLocalPosition(Vec3(0));
    body.GetObject().SetForward(FORWARD);
    _block = &body;
    body.Load(item, value, index);
}

void RewardBlock::OnBlockEnter() {
    if (_block) _block->Jump();
}

}  // namespace vx

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vx {

class ReceiveItemPool;
struct RewardLook;

/// Lets what the player has received fly out, with a sound and a sparkle.
class ReceiveItem : public Component {
public:
    Template<ReceiveItemPool> flyOut;

    void Describe(Fields& f) override;

    void Receive(int id);
    void ReciveEquipment(int id);
    void ReciveEgg(int id) { Receive(id); }
    void ReceiveMonster(int id, int level);

private:
    void Show(int id, const RewardLook& look);
};

}  // namespace vx

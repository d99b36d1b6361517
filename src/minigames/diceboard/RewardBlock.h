#pragma once

#include "engine/scene/Component.h"

namespace vx {

class MonopolyBlock;

/// A cell of the board's ring: the reward that it pays and the body that shows it.
class RewardBlock : public Component {
public:
    int id = 0;
    int quantity = 0;

    void Describe(Fields& f) override;

    const Ref<MonopolyBlock>& block() const { return _block; }

    /// Shows the reward on a new body; the old one goes.
    void Init(int item, int value, int index);
    void OnBlockEnter();

private:
    Ref<MonopolyBlock> _block;
};

}  // namespace vx

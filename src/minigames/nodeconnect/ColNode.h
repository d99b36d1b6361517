#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "minigames/nodeconnect/NodePuzzle.h"

namespace vx {

class Node;

/// The three nodes of one column of the board, rows in order.
class ColNode : public Component {
public:
    std::array<Ref<Node>, NodePuzzle::ROW> nodes;

    void Describe(Fields& f) override;
};

}  // namespace vx

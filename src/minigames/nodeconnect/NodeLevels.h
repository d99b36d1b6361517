#pragma once

#include "engine/assets/DataAsset.h"
#include "minigames/nodeconnect/NodePuzzle.h"

namespace vx {

/// The puzzle of one door: five columns of three cells, rows in order.
class NodeLevels : public DataAsset {
public:
    NodePuzzle::Layout configNode;

    void Describe(Fields& f) override;
    /// Refuses a layout that cannot be won, or that is won already.
    void Validate() const override { NodePuzzle::Check(configNode); }
};

}  // namespace vx

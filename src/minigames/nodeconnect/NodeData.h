#pragma once

#include <vector>

namespace vx {

class Fields;

enum class NodeType { Dynamic, Static };

/// One cell of a door's layout: whether it holds a node, of which kind, and where its pipe ends point before any turn.
struct NodeData {
    bool canShow = false;
    NodeType nodeType = NodeType::Dynamic;
    /// Directions from 0 (up) clockwise to 5, each at most once.
    std::vector<int> pipeIDs;

    void Describe(Fields& f);
};

}  // namespace vx

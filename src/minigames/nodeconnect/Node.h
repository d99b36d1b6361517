#pragma once

#include <array>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "minigames/nodeconnect/NodePuzzle.h"

namespace vx {

class AudioClip;
class Button;
class Image;
class NodeConnectScreen;
class Sprite;

/// One hexagon of the door puzzle. A static node is a source, always powered and never turned; a dynamic one turns by
/// a sixth at a tap. Power passes between neighbours whose pipe ends point at each other.
class Node : public Component {
public:
    static constexpr int ROW = NodePuzzle::ROW;
    static constexpr int COL = NodePuzzle::COL;
    /// How long the turn of a tap takes, in seconds.
    static constexpr float TURN_SECONDS = 0.1f;
    /// Pictures by status: unpowered or unconnected, powered or partly connected, solved or complete.
    using StatusSprites = std::array<Asset<Sprite>, 3>;

    Ref<NodeConnectScreen> controller;
    NodeType nodeType = NodeType::Dynamic;
    std::vector<int> pipeIDs;
    /// A static node's base first, a dynamic node's second.
    std::array<Asset<Sprite>, 2> baseSprites;
    Ref<Image> base_Img;
    StatusSprites pipeSprites;
    /// Image p is drawn on side p of the unturned node.
    std::array<Ref<Image>, NodePuzzle::SIDES> pipe_Imgs;
    StatusSprites staticCores;
    StatusSprites dynamicCores;
    Ref<Image> S_Cores_imgs;
    Ref<Image> D_Cores_imgs;
    /// What turns: the base, the pipes and the cores. The button's own rectangle stays put.
    Ref<Object> picture;
    Ref<Button> btn;
    Vec3 rotVector{0, 0, -60};

    bool hasElectric = false;
    bool isOriginal = false;
    /// For each direction, the pipe image that now points there, or -1.
    std::array<int, NodePuzzle::SIDES> pipes{-1, -1, -1, -1, -1, -1};
    /// Per pipe image: it meets a pipe end of the neighbour it points at.
    std::array<bool, NodePuzzle::SIDES> pipesStatus{};
    /// The shown neighbours that the running pass has still to handle.
    std::vector<Ref<Node>> childNodes;

    void Describe(Fields& f) override;

    int col() const { return _col; }
    int row() const { return _row; }
    void SetCell(int row, int col) {
        _row = row;
        _col = col;
    }

    void Nodes_Init(NodeType type, const std::vector<int>& ids);
    /// A tap: a sixth of a turn clockwise, after which power spreads again and the puzzle is checked.
    void Rotate();
    /// Lets a dynamic node be tapped once it has appeared; a static node never is.
    void DelayActiveNode();
    void GetNodeAround();
    void ConnectAroundHandle();
    void Half_ConnectNode(int _id, Node& node);
    void InConnectAroundHandle();
    void InconnectNode(int _id, Node& node);
    /// What pointed in direction d points in d + 1 after a turn.
    void UpdatePipeList();
    void Full_ConnectNode();
    void SetNode_Pipe_Status(int pipeID, int status);
    void SetStaticNode_Core_Status(int status);
    void SetDynamicNode_Core_Status(int status);

    /// The shown neighbour in direction `dir`, or nothing.
    Node* NeighbourAt(int dir) const;
    bool IsTurning() const { return _isTurning; }

private:
    bool HasChild(const Node& node) const;
    void RemoveChild(const Node& node);
    void OnTurnEnded();

    int _row = 0;
    int _col = 0;
    bool _isTurning = false;
};

}  // namespace vx

/*
 * Runs one hexagon of the pipe puzzle: its pictures, its turn and its share of spreading or
 * cutting power. A turn first cuts the joints across the board, then shifts the pipe directions,
 * and joins everything again when the animation ends. Both passes are floods that recurse from
 * neighbour to neighbour, and they use childNodes as the list of pairs still to handle, so the
 * controller must refill those lists on all nodes before a pass starts.
 */
#include "minigames/nodeconnect/Node.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"
#include "minigames/nodeconnect/NodeConnectScreen.h"

namespace vx {

VX_REGISTER(Node);

void Node::Describe(Fields& f) {
    f.Require("controller", controller);
    f.Require("baseSprites", baseSprites);
    f.Require("base_Img", base_Img);
    f.Require("pipeSprites", pipeSprites);
    f.Require("pipe_Imgs", pipe_Imgs);
    f.Require("staticCores", staticCores);
    f.Require("dynamicCores", dynamicCores);
    f.Require("S_Cores_imgs", S_Cores_imgs);
    f.Require("D_Cores_imgs", D_Cores_imgs);
    f.Require("picture", picture);
    f.Require("btn", btn);
    f.Add("rotVector", rotVector);
    f.Operation("Rotate", this, &Node::Rotate);
    f.Operation("DelayActiveNode", this, &Node::DelayActiveNode);
}

void Node::Nodes_Init(NodeType type, const std::vector<int>& ids) {
    // Hidden while it is rebuilt. NeighbourAt skips inactive nodes, so neighbour lists may only be
    // gathered once every node of the board has been through here.
    SetActive(false);
    pipes.fill(-1);
    nodeType = type;
    isOriginal = type == NodeType::Static;
    base_Img->SetSprite(baseSprites[isOriginal ? 0 : 1]);
    hasElectric = isOriginal;
    btn->SetInteractable(false);
    childNodes.clear();

    for (int p = 0; p < NodePuzzle::SIDES; ++p) {
        SetNode_Pipe_Status(p, 0);
        pipe_Imgs[p]->SetActive(false);
        pipesStatus[p] = false;
    }

    S_Cores_imgs->SetActive(isOriginal);
    D_Cores_imgs->SetActive(!isOriginal);
    SetStaticNode_Core_Status(0);
    SetDynamicNode_Core_Status(0);
    // A turn still running from an earlier visit must not carry on over the new board.
    Tweens::Kill(*picture);
    _isTurning = false;
    picture->SetLocalEuler(Vec3(0));

    pipeIDs = ids;
    for (std::size_t i = 0; i < pipeIDs.size() && i < NodePuzzle::SIDES; ++i) {
        const int p = pipeIDs[i];
        pipe_Imgs[p]->SetActive(true);
        // Unturned, image p points in direction p. Ends {0, 2} give pipes {0, -1, 2, -1, -1, -1}.
        pipes[p] = p;
    }
    SetActive(true);
}

void Node::Rotate() {
    if (_isTurning || isOriginal) return;
    _isTurning = true;
    btn->SetInteractable(false);
    controller->AllNodeGetNodeAround();
    // Cutting comes before the shift, while pipes still tells which image faces which neighbour.
    // After the shift a lit image could point off the grid, where no pair would reach it to clear
    // it.
    InConnectAroundHandle();
    UpdatePipeList();
    // The cutting pass emptied the lists, so they are filled again for the joining pass in
    // OnTurnEnded.
    controller->AllNodeGetNodeAround();
    controller->PlayRotateSound();
    // The pipe directions are already final here; only the picture still moves. The turn is
    // relative, so each tap adds rotVector to the angle reached so far.
    Tweens::LocalRotate(*picture, rotVector, TURN_SECONDS).SetRelative().SetEase(Ease::Linear).OnComplete(Guard([this] {
        OnTurnEnded();
    }));
}

void Node::OnTurnEnded() {
    // Cleared before the early return, so the flag does not stay set when the board is no longer
    // in play.
    _isTurning = false;
    // The screen may have closed, or the puzzle been won by another turn, while this one ran.
    if (!controller->IsPlaying()) return;
    controller->AllNodeConnect();
    // Must come before the win check: GameFinishHandle disables the buttons of the solved board,
    // and enabling afterwards would make this node tappable again.
    btn->SetInteractable(true);
    if (controller->CheckGame()) controller->GameFinishHandle();
}

void Node::DelayActiveNode() {
    btn->SetInteractable(nodeType == NodeType::Dynamic);
}

Node* Node::NeighbourAt(int dir) const {
    // Neighbour returns the row in x and the column in y.
    const auto cell = NodePuzzle::Neighbour(_row, _col, dir);
    if (!cell) return nullptr;
    Node* node = controller->GetNode(cell->x, cell->y);
    return node && node->IsActive() ? node : nullptr;
}

void Node::GetNodeAround() {
    childNodes.clear();
    for (int dir = 0; dir < NodePuzzle::SIDES; ++dir) {
        if (Node* node = NeighbourAt(dir)) childNodes.emplace_back(*node);
    }
}

bool Node::HasChild(const Node& node) const {
    return std::ranges::any_of(childNodes, [&](const Ref<Node>& child) { return child.Get() == &node; });
}

void Node::RemoveChild(const Node& node) {
    std::erase_if(childNodes, [&](const Ref<Node>& child) { return child.Get() == &node; });
}

void Node::ConnectAroundHandle() {
    for (int dir = 0; dir < NodePuzzle::SIDES; ++dir) {
        if (Node* node = NeighbourAt(dir)) Half_ConnectNode(dir, *node);
    }
}

void Node::Half_ConnectNode(int _id, Node& node) {
    // A pair without power on either side stays listed, so that power reaching one of them later
    // in the same pass can still cross.
    if (!HasChild(node) || (!hasElectric && !node.hasElectric)) return;
    const int facing = NodePuzzle::Facing(_id);
    // Side 1 of this node meets side 4 of the neighbour. The pipes hold image numbers, and
    // pipesStatus is kept per image, not per direction.
    if (pipes[_id] != -1 && node.pipes[facing] != -1) {
        SetNode_Pipe_Status(pipes[_id], 1);
        node.SetNode_Pipe_Status(node.pipes[facing], 1);
        pipesStatus[pipes[_id]] = true;
        node.pipesStatus[node.pipes[facing]] = true;
        hasElectric = true;
        node.hasElectric = true;
    }
    SetDynamicNode_Core_Status(hasElectric ? 1 : 0);
    node.SetDynamicNode_Core_Status(node.hasElectric ? 1 : 0);
    // The pair leaves both lists before the recursion, which is what ends it: each pair is handled
    // at most once a pass, even around a ring of nodes.
    RemoveChild(node);
    node.RemoveChild(*this);
    node.ConnectAroundHandle();
}

void Node::InConnectAroundHandle() {
    for (int dir = 0; dir < NodePuzzle::SIDES; ++dir) {
        if (Node* node = NeighbourAt(dir)) InconnectNode(dir, *node);
    }
}

void Node::InconnectNode(int _id, Node& node) {
    if (!HasChild(node)) return;
    // Dynamic nodes lose their power whether or not the pipes meet, since the flood crosses all
    // shown neighbours. Sources keep theirs and are where the next joining pass starts.
    if (!isOriginal) hasElectric = false;
    if (!node.isOriginal) node.hasElectric = false;
    if (pipes[_id] != -1) {
        SetNode_Pipe_Status(pipes[_id], 0);
        pipesStatus[pipes[_id]] = false;
    }
    const int facing = NodePuzzle::Facing(_id);
    if (node.pipes[facing] != -1) {
        node.SetNode_Pipe_Status(node.pipes[facing], 0);
        node.pipesStatus[node.pipes[facing]] = false;
    }
    RemoveChild(node);
    node.RemoveChild(*this);
    node.InConnectAroundHandle();
}

void Node::UpdatePipeList() {
    // Shifts right by one with wrap-around: {0, -1, 2, -1, -1, -1} becomes {-1, 0, -1, 2, -1, -1},
    // and an end in direction 5 comes back to 0.
    std::rotate(pipes.rbegin(), pipes.rbegin() + 1, pipes.rend());
}

void Node::Full_ConnectNode() {
    for (int p = 0; p < NodePuzzle::SIDES; ++p) {
        if (pipesStatus[p]) SetNode_Pipe_Status(p, 2);
    }
    if (hasElectric) SetDynamicNode_Core_Status(2);
    btn->SetInteractable(false);
}

void Node::SetNode_Pipe_Status(int pipeID, int status) {
    pipe_Imgs[pipeID]->SetSprite(pipeSprites[status]);
}

void Node::SetStaticNode_Core_Status(int status) {
    S_Cores_imgs->SetSprite(staticCores[status]);
}

void Node::SetDynamicNode_Core_Status(int status) {
    D_Cores_imgs->SetSprite(dynamicCores[status]);
}

}  // namespace vx

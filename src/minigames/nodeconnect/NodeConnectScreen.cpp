/*
 * Runs a door's pipe puzzle from loading its layout to closing the screen. SetActionOnWin copies
 * the layout into the columns and ReloadLevel builds the nodes from it, gathers neighbours,
 * spreads power and pops the nodes in. From then on the nodes drive the play: each finished turn
 * calls AllNodeConnect and CheckGame here, and a solved board goes to GameFinishHandle. The
 * _isPlaying flag tells late turns whether their result still counts.
 */
#include "minigames/nodeconnect/NodeConnectScreen.h"

#include <algorithm>

#include "base/Log.h"
#include "core/data/DataConfigManager.h"
#include "core/services/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "minigames/nodeconnect/ColNode.h"
#include "minigames/nodeconnect/Node.h"
#include "minigames/nodeconnect/NodeLevels.h"
#include "ui/host/GuiManager.h"
#include "ui/markers/OffscreenMarkersCameraScript.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

namespace {

constexpr float APPEAR_SECONDS = 0.22f;
constexpr float APPEAR_STAGGER_SECONDS = 0.05f;

void SetMarkersDrawn(bool canDraw) {
    // Does nothing when there is no marker script instance.
    if (auto markers = OffscreenMarkersCameraScript::Instance()) markers->SetCanDraw(canDraw);
}

}  // namespace

VX_REGISTER(NodeConnectScreen);

void LevelData::Describe(Fields& f) {
    f.Require("colNode", colNode);
}

void NodeConnectScreen::Describe(Fields& f) {
    BaseScreen::Describe(f);
    f.Require("levelData", levelData);
    f.Require("levels", levels);
    f.Require("titleImg", titleImg);
    f.Require("titleImgs", titleImgs);
    f.Require("tapToCloseText", tapToCloseText);
    f.Require("rotateSound", rotateSound);
    f.Require("unlockedSound", unlockedSound);
    f.Operation("OnClick_Close", this, &NodeConnectScreen::OnClick_Close);
}

void NodeConnectScreen::SetActionOnWin(Action onWin, int doorID) {
    // Door numbers index levels directly, so with 4 layouts only 0 to 3 pass. On failure the
    // callback is dropped without being run.
    if (doorID < 0 || doorID >= static_cast<int>(levels.size())) {
        Log::Error("No door puzzle has the number {}; there are {}", doorID, levels.size());
        OnClick_Close();
        return;
    }
    const NodeLevels& level = *levels[doorID];
    for (int col = 0; col < NodePuzzle::COL; ++col) levelData[col].configNode = level.configNode[col];
    SetMarkersDrawn(false);
    _onWinGame = std::move(onWin);
    ReloadLevel();
}

void NodeConnectScreen::ReloadLevel() {
    // A closing countdown left from an earlier win would otherwise shut the new board.
    StopAllRoutines();
    tapToCloseText->SetActive(true);
    dynamicNodes.clear();
    staticNodes.clear();
    staticNodesCompletedList.clear();
    activeNodeList.clear();
    for (int col = 0; col < NodePuzzle::COL; ++col) {
        for (int row = 0; row < NodePuzzle::ROW; ++row) {
            Node& node = *GetNode(row, col);
            node.SetCell(row, col);
            const NodeData& config = levelData[col].configNode[row];
            if (!config.canShow) {
                node.SetActive(false);
                continue;
            }
            node.Nodes_Init(config.nodeType, config.pipeIDs);
            activeNodeList.emplace_back(node);
            (config.nodeType == NodeType::Static ? staticNodes : dynamicNodes).emplace_back(node);
        }
    }
    // Order matters: the neighbour lists need every node's active state settled, joining uses up
    // those lists, and CheckGame reads the joints. Its answer is ignored because only the drawing
    // is wanted here; NodePuzzle::Check refuses layouts that start solved.
    AllNodeGetNodeAround();
    AllNodeConnect();
    CheckGame();
    _isPlaying = true;
    ShowNodes();
}

void NodeConnectScreen::ShowNodes() {
    for (const Ref<Node>& ref : activeNodeList) {
        Node& node = *ref;
        // Scaling acts on the node's own object, while a turn rotates its picture, so the two
        // animations do not touch the same transform.
        node.GetObject().SetLocalScale(0);
        Tweens::Scale(node.GetObject(), 1, APPEAR_SECONDS)
            .SetEase(Ease::OutBack)
            .SetDelay(APPEAR_STAGGER_SECONDS * static_cast<float>(node.col() * NodePuzzle::ROW + node.row()))
            .OnComplete(node.Guard([&node] { node.DelayActiveNode(); }));
    }
}

void NodeConnectScreen::AllNodeGetNodeAround() {
    for (const Ref<Node>& node : activeNodeList) node->GetNodeAround();
}

void NodeConnectScreen::AllNodeConnect() {
    // Power may start from any powered node. One that was lit earlier in this loop is visited
    // again, but its handled pairs are already off the lists.
    for (const Ref<Node>& node : activeNodeList) {
        if (node->hasElectric) node->ConnectAroundHandle();
    }
}

Node* NodeConnectScreen::GetNode(int row, int col) const {
    // Has no range check: callers pass cells of the grid, as NodePuzzle::Neighbour ensures for
    // neighbours.
    return levelData[col].colNode->nodes[row].Get();
}

bool NodeConnectScreen::CheckGame() {
    for (const Ref<Node>& ref : staticNodes) {
        Node& node = *ref;
        const auto joined = std::ranges::count(node.pipesStatus, true);
        const auto listed = std::ranges::find(staticNodesCompletedList, ref);
        // A source with three ends and two joined is partly connected, status 1. The completed
        // list gains a source once and loses it again when a turn breaks a joint.
        if (joined == static_cast<long>(node.pipeIDs.size())) {
            if (listed == staticNodesCompletedList.end()) staticNodesCompletedList.push_back(ref);
            node.SetStaticNode_Core_Status(2);
        } else {
            if (listed != staticNodesCompletedList.end()) staticNodesCompletedList.erase(listed);
            node.SetStaticNode_Core_Status(joined > 0 ? 1 : 0);
        }
    }
    const std::size_t complete = staticNodesCompletedList.size();
    // Completeness is tested first. With two sources, 0, 1 and 2 complete pick pictures 0, 1 and
    // 2; with none at all the board would count as solved, which is why a layout needs a source.
    titleImg->SetSprite(titleImgs[complete == staticNodes.size() ? 2 : complete == 0 ? 0 : 1]);
    return complete == staticNodes.size();
}

void NodeConnectScreen::GameFinishHandle() {
    // Two turns that end in one frame may both find the board solved: the door opens once.
    if (!IsPlaying()) return;
    _isPlaying = false;
    for (const Ref<Node>& node : activeNodeList) node->Full_ConnectNode();
    StartRoutine(IEWin());
    // The callback is moved into a local before it runs, so it is spent after one win, and a
    // callback that closes this screen does not clear the function being executed.
    if (Action onWin = std::move(_onWinGame)) onWin();
}

Routine NodeConnectScreen::IEWin() {
    GuiManager::Instance()->ShowNotifyText(DataConfigManager::Instance()->GetDialogText("Door_Unlocked"));
    AudioManager::Instance()->PlaySoundSFX(unlockedSound);
    tapToCloseText->SetActive(false);
    SetMarkersDrawn(true);
    co_await Seconds(WIN_CLOSE_SECONDS);
    OnClick_Close();
}

void NodeConnectScreen::OnClick_Close() {
    _isPlaying = false;
    // Also reached by leaving unsolved, where forgetting the callback keeps the door locked. After
    // a win it has already been taken out.
    _onWinGame = {};
    for (const Ref<Node>& node : activeNodeList) node->SetActive(false);
    titleImg->SetSprite(titleImgs[0]);
    SetMarkersDrawn(true);
    GuiManager::Instance()->ShowHomeScreen();
    GameplaySceneManager::Instance()->ResumeState();
}

void NodeConnectScreen::OnDisable() {
    BaseScreen::OnDisable();
    // Covers every way the screen gets hidden, so a turn ending afterwards finds the board out of
    // play.
    _isPlaying = false;
}

void NodeConnectScreen::PlayRotateSound() const {
    AudioManager::Instance()->PlaySoundSFX(rotateSound);
}

std::vector<int> NodeConnectScreen::GetRandomPipeID() {
    std::vector<int> left{0, 1, 2, 3, 4, 5};
    std::vector<int> drawn;
    // The upper bound is exclusive, giving 1 to 5 directions.
    const int count = Random::Shared().Range(1, 6);
    for (int i = 0; i < count; ++i) {
        const auto at = left.begin() + Random::Shared().Range(0, static_cast<int>(left.size()));
        drawn.push_back(*at);
        // Removing each drawn direction prevents repeats: index 2 draws 2, and drawing index 2
        // again then gives 3.
        left.erase(at);
    }
    return drawn;
}

}  // namespace vx

#pragma once

#include <array>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Callbacks.h"
#include "minigames/nodeconnect/NodePuzzle.h"
#include "ui/BaseScreen.h"

namespace vx {

class AudioClip;
class ColNode;
class Image;
class Node;
class NodeLevels;
class Sprite;

/// One column of the board with the layout of that column for the current door.
struct LevelData {
    Ref<ColNode> colNode;
    NodePuzzle::Column configNode;

    void Describe(Fields& f);
};

/// The pipe puzzle of a locked door. Joining every pipe end of every source to a neighbour's opens the door for good;
/// leaving keeps it locked, and the next visit starts the board again.
class NodeConnectScreen : public BaseScreen {
public:
    /// How long the solved board stays up before the screen closes.
    static constexpr float WIN_CLOSE_SECONDS = 0.5f;

    std::array<LevelData, NodePuzzle::COL> levelData;
    /// By door number.
    std::vector<Asset<NodeLevels>> levels;
    std::vector<Ref<Node>> dynamicNodes;
    std::vector<Ref<Node>> staticNodes;
    std::vector<Ref<Node>> staticNodesCompletedList;
    std::vector<Ref<Node>> activeNodeList;
    Ref<Image> titleImg;
    /// No source complete, some, all.
    std::array<Asset<Sprite>, 3> titleImgs;
    Ref<Object> tapToCloseText;
    Asset<AudioClip> rotateSound;
    Asset<AudioClip> unlockedSound;

    void Describe(Fields& f) override;

    /// Loads the door's layout and builds the board; `onWin` runs once, when it is solved. A door without a layout
    /// closes the screen again.
    void SetActionOnWin(Action onWin, int doorID);
    void ReloadLevel();
    void AllNodeGetNodeAround();
    void AllNodeConnect();
    Node* GetNode(int row, int col) const;
    /// Draws the sources' cores and the title, and answers whether every end of every source is joined.
    bool CheckGame();
    void GameFinishHandle();
    void OnClick_Close();
    /// A count from 1 to 5 of distinct directions, for making boards up.
    static std::vector<int> GetRandomPipeID();

    /// A board is up, not yet won, and the screen is shown.
    bool IsPlaying() const { return _isPlaying && IsLive(); }
    void PlayRotateSound() const;

protected:
    void OnDisable() override;

private:
    Routine IEWin();
    /// Pops the nodes in column by column, each answering taps once it stands.
    void ShowNodes();

    Action _onWinGame;
    bool _isPlaying = false;
};

}  // namespace vx

/*
 * Checks the node puzzle as pure rules and then as a screen. The rules work on a layout of columns
 * with neighbours, facing sides, a solver and a check that refuses broken boards. The screen tests
 * put a small board behind a door, tap nodes and let each turn play out; power then spreads from
 * the source, and a solved board reports one win, closes and returns the player to movement. The
 * shipped puzzles go through the same solver, and the doors placed in the indoor layouts are
 * matched against them.
 */
#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "map/format/MapLayoutDataConfig.h"
#include "map/format/WorldTextAssetsSO.h"
#include "minigames/nodeconnect/Node.h"
#include "minigames/nodeconnect/NodeConnectScreen.h"
#include "minigames/nodeconnect/NodeLevels.h"
#include "ui/GameplayTest.h"
#include "ui/markers/OffscreenMarkersCameraScript.h"

namespace vx {
namespace {

using NodePuzzle::Layout;

// One node of a test board. The pipes are the sides it opens to before any turn, numbered 0 to 5
// clockwise from the top.
struct Cell {
    int row;
    int col;
    NodeType type;
    std::vector<int> pipes;
};

constexpr NodeType S = NodeType::Static;
constexpr NodeType D = NodeType::Dynamic;

Layout MakeLayout(std::initializer_list<Cell> cells) {
    Layout layout(NodePuzzle::COL);
    // Layouts are indexed by column first and row second, the reverse of how a Cell is written.
    // Places that no cell names stay without a node.
    for (const Cell& cell : cells) layout[cell.col][cell.row] = {true, cell.type, cell.pipes};
    return layout;
}

/// A source at the left of the middle row, whose two ends each need one turn of the pipe next to them.
Layout TwoTurnsToWin() {
    // The source at row 1, column 0 opens to sides 1 and 2, which lead to (1, 1) and (2, 1). Those
    // must answer with sides 4 and 5 but start at 3 and 4, so one turn each solves it. The node at
    // (0, 2) is not needed for the win.
    return MakeLayout({{1, 0, S, {1, 2}}, {1, 1, D, {3}}, {2, 1, D, {4}}, {0, 2, D, {0, 1, 2}}});
}

TEST(NodePuzzleTest, NeighboursFollowTheHalfCellOfTheOddColumns) {
    // Odd columns sit half a cell higher than even ones. From (0, 1) the lower right side 2
    // therefore leads to the same row, (0, 2), while its sides 0, 1 and 5 leave the board. From
    // (2, 2), in an even column, it is the upper right side 1 that keeps the row. The result holds
    // the row in x and the column in y.
    const auto at = [](int row, int col, int dir) { return NodePuzzle::Neighbour(row, col, dir); };
    EXPECT_EQ(at(0, 1, 2), Vec2i(0, 2));
    for (int dir : {0, 1, 5}) EXPECT_FALSE(at(0, 1, dir)) << dir;
    EXPECT_EQ(at(0, 1, 3), Vec2i(1, 1));
    for (int dir : {2, 3, 4}) EXPECT_FALSE(at(2, 2, dir)) << dir;
    EXPECT_EQ(at(2, 2, 1), Vec2i(2, 3));
    EXPECT_EQ(at(1, 2, 5), Vec2i(1, 1));
    // Every side faces its neighbour's opposite side.
    for (int row = 0; row < NodePuzzle::ROW; ++row) {
        for (int col = 0; col < NodePuzzle::COL; ++col) {
            for (int dir = 0; dir < NodePuzzle::SIDES; ++dir) {
                const auto next = at(row, col, dir);
                // Sides that leave the board give no neighbour and have nothing to be compared
                // with.
                if (next) {
                    EXPECT_EQ(at(next->x, next->y, NodePuzzle::Facing(dir)), Vec2i(row, col));
                }
            }
        }
    }
}

TEST(NodePuzzleTest, TheSolverFindsTheTurnsAndTheCheckRefusesBrokenLayouts) {
    const auto turns = NodePuzzle::Solve(TwoTurnsToWin());
    ASSERT_TRUE(turns);
    // Turns are indexed like layouts, column first, so these are the nodes at rows 1 and 2 of
    // column 1.
    EXPECT_EQ((*turns)[1][1], 1);
    EXPECT_EQ((*turns)[1][2], 1);
    EXPECT_TRUE(NodePuzzle::StaticEndsMet(TwoTurnsToWin(), *turns));
    EXPECT_NO_THROW(NodePuzzle::Check(TwoTurnsToWin()));

    struct Case {
        Layout layout;
        std::string cause;
    };
    // Each board breaks one rule. In the "no turns join" case, two sources meet at one node
    // between them, which would need sides 4 and 2 open at once but has a single pipe. In the
    // "solved before the first turn" case, side 1 of the source already faces side 4 of its
    // neighbour.
    const Case cases[] = {
        {MakeLayout({{0, 0, S, {0}}, {0, 1, D, {1}}}), "points in direction 0 at no node"},
        {MakeLayout({{1, 0, S, {1}}, {0, 0, D, {1}}}), "points in direction 1 at no node"},
        {MakeLayout({{1, 0, D, {1}}, {1, 1, D, {4}}}), "needs a source"},
        {MakeLayout({{1, 0, S, {1}}, {1, 1, S, {4}}}), "needs a node to turn"},
        {MakeLayout({{1, 0, S, {1}}, {1, 1, D, {4}}}), "solved before the first turn"},
        {MakeLayout({{1, 0, S, {1}}, {1, 2, S, {5}}, {1, 1, D, {0}}}), "no turns join"},
        {MakeLayout({{1, 0, S, {1, 1}}, {1, 1, D, {0}}}), "names direction 1 twice"},
        {MakeLayout({{1, 0, S, {6}}, {1, 1, D, {0}}}), "direction 6"},
        {Layout(4), "5 columns, not 4"},
    };
    for (const Case& c : cases) EXPECT_THAT([&] { NodePuzzle::Check(c.layout); }, FailsWith(c.cause)) << c.cause;
}

class NodeConnectTest : public GameplayTest {
protected:
    // Opens the door's puzzle, with the given board in place of the shipped one if there is one,
    // and counts wins from 0. The board is swapped before SetActionOnWin, which sets the door's
    // puzzle up. The callback holds copies of the number and the layout, so it does not depend on
    // this call's arguments.
    NodeConnectScreen& Open(int doorID, std::optional<Layout> layout = std::nullopt) {
        wins = 0;
        Gui().ShowNodeConnectScreen([this, doorID, layout] {
            NodeConnectScreen& screen = *Gui().nodeConnectScreen;
            if (layout) {
                // A new level object replaces the entry, so the shipped level itself is not
                // written to.
                auto level = std::make_shared<NodeLevels>();
                level->configNode = *layout;
                screen.levels.at(doorID) = Asset<NodeLevels>(level);
            }
            screen.SetActionOnWin([this] { ++wins; }, doorID);
        });
        RunFor(1.5);
        return *Gui().nodeConnectScreen;
    }

    static Node& At(int row, int col) { return *Gui().nodeConnectScreen->GetNode(row, col); }
    static bool MarkersDrawn() { return OffscreenMarkersCameraScript::Instance()->CanDraw(); }

    /// Taps the node as often as the turns say, each turn played out.
    void Turn(int row, int col, int times) {
        for (int i = 0; i < times; ++i) {
            At(row, col).btn->onClick.Raise();
            // A node ignores taps while it is turning, so each turn must end before the next tap
            // counts.
            RunFor(0.2);
        }
    }

    int wins = 0;
};

TEST_F(NodeConnectTest, EveryShippedPuzzleIsWonByItsSolutionAndEveryPlacedDoorHasOne) {
    NodeConnectScreen& screen = Open(1);
    ASSERT_GE(screen.levels.size(), 8u);
    for (std::size_t door = 0; door < screen.levels.size(); ++door) {
        const Layout& layout = screen.levels[door]->configNode;
        const auto turns = NodePuzzle::Solve(layout);
        ASSERT_TRUE(turns) << "door " << door;
        EXPECT_TRUE(NodePuzzle::StaticEndsMet(layout, *turns)) << "door " << door;
        // With no turns applied the board must be unsolved, otherwise a door would open without
        // play.
        EXPECT_FALSE(NodePuzzle::StaticEndsMet(layout, {})) << "door " << door;
    }
    std::set<int> placed;
    const WorldTextAssetsSO& layouts = *AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO;
    for (const auto& room : layouts.indoorTextAssetDatas) {
        for (const Asset<TextAsset>& floor : room.indoorLayerTextAssets) {
            for (const UnlockableDoorDataConfig& door : ReadIndoorLayout(*floor).unlockableDoorDatas) {
                // A door's number is its index into the levels, so it must be below their count.
                EXPECT_LT(door.id, static_cast<int>(screen.levels.size())) << floor.Id();
                // Insert reports false for a number already seen, which means two doors share one
                // puzzle.
                EXPECT_TRUE(placed.insert(door.id).second) << floor.Id() << ": door " << door.id << " again";
            }
        }
    }
    // Keeps the loops above from passing on layouts in which no door was found.
    EXPECT_GE(placed.size(), 8u);
}

TEST_F(NodeConnectTest, TheSolvedBoardWinsOnceClosesAndGivesThePlayerBack) {
    // Starts from a state other than movement, so that the check at the end proves the screen gave
    // control back.
    Scene().NoneState();
    NodeConnectScreen& screen = Open(0, TwoTurnsToWin());
    EXPECT_FALSE(MarkersDrawn());
    EXPECT_EQ(screen.staticNodes.size(), 1u);
    EXPECT_EQ(screen.dynamicNodes.size(), 3u);
    EXPECT_EQ(screen.titleImg->GetSprite(), screen.titleImgs[0]);
    EXPECT_FALSE(At(1, 0).btn->IsInteractable());
    EXPECT_TRUE(At(1, 1).btn->IsInteractable());
    EXPECT_FALSE(At(0, 0).IsActive());

    Turn(1, 1, 1);
    EXPECT_TRUE(At(1, 1).hasElectric);
    EXPECT_EQ(screen.titleImg->GetSprite(), screen.titleImgs[0]) << "the source has one of its two ends joined";
    EXPECT_EQ(wins, 0);
    // The last two turns end in the same frame, and both find the board solved.
    At(2, 1).btn->onClick.Raise();
    At(0, 2).btn->onClick.Raise();
    RunFor(0.2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(screen.titleImg->GetSprite(), screen.titleImgs[2]);
    // The picture turns as a whole, so a pipe's image keeps the index of its first side: 4 here,
    // although the pipe now points to side 5.
    EXPECT_EQ(At(2, 1).pipe_Imgs[4]->GetSprite(), At(2, 1).pipeSprites[2]);
    EXPECT_EQ(At(1, 0).S_Cores_imgs->GetSprite(), At(1, 0).staticCores[2]);
    EXPECT_TRUE(MarkersDrawn());
    RunFor(0.5);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(screen.IsActive());
    EXPECT_EQ(Scene().state, GameState::BasicMovement);
}

TEST_F(NodeConnectTest, TurnsCutPowerAndComeRoundAfterSix) {
    NodeConnectScreen& screen = Open(0, TwoTurnsToWin());
    Node& node = At(1, 1);
    Turn(1, 1, 1);
    EXPECT_TRUE(node.hasElectric);
    // The slot is the side a pipe points to now and the value is the side it started from, with -1
    // for none. The pipe of side 3 moves to slot 4 after one turn and to slot 5 after two.
    EXPECT_EQ(node.pipes[4], 3);
    // Tapped again while it turns: nothing more happens.
    node.btn->onClick.Raise();
    node.btn->onClick.Raise();
    EXPECT_FALSE(node.btn->IsInteractable());
    RunFor(0.2);
    EXPECT_EQ(node.pipes[5], 3);
    EXPECT_FALSE(node.hasElectric) << "its only neighbour with power no longer meets it";
    EXPECT_FALSE(node.pipesStatus[3]);
    EXPECT_EQ(node.pipe_Imgs[3]->GetSprite(), node.pipeSprites[0]);
    // From slot 5 four more turns pass 0, 1 and 2 and end at 3, where the pipe began.
    Turn(1, 1, 4);
    EXPECT_EQ(node.pipes, (std::array<int, 6>{-1, -1, -1, 3, -1, -1})) << "six turns in all";
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(screen.IsPlaying());
}

TEST_F(NodeConnectTest, LeavingKeepsTheDoorLockedAndTheNextVisitStartsAgain) {
    Scene().NoneState();
    NodeConnectScreen& screen = Open(0, TwoTurnsToWin());
    Turn(1, 1, 1);
    At(2, 1).btn->onClick.Raise();
    // Closed while the winning turn runs: it ends on a closed screen, which wins nothing.
    screen.OnClick_Close();
    RunFor(0.5);
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(MarkersDrawn());
    EXPECT_FALSE(screen.IsActive());
    EXPECT_EQ(Scene().state, GameState::BasicMovement);

    // Opening again sets the win count back to 0 and builds the board from its layout, so the turn
    // made before is gone from the pipes, the power and the picture's angle.
    Open(0, TwoTurnsToWin());
    EXPECT_EQ(At(1, 1).pipes[3], 3);
    EXPECT_FALSE(At(1, 1).hasElectric);
    EXPECT_EQ(At(1, 1).picture->LocalEuler().z, 0);
    Turn(1, 1, 1);
    Turn(2, 1, 1);
    EXPECT_EQ(wins, 1);
}

TEST_F(NodeConnectTest, ADoorWithoutAPuzzleIsLoggedAndCloses) {
    Scene().NoneState();
    // No layout is passed, because swapping one in would itself fail on a number outside the
    // levels.
    Open(99);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No door puzzle has the number 99")));
    EXPECT_FALSE(Gui().nodeConnectScreen->IsActive());
    EXPECT_TRUE(MarkersDrawn());
    EXPECT_EQ(Scene().state, GameState::BasicMovement);
}

}  // namespace
}  // namespace vx

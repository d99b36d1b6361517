#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "minigames/ballsort/BaseClass.h"
#include "minigames/ballsort/LevelJson.h"

namespace vx {

class SortBall;
class BallImage;
class Button;
class CaiLo;
class Camera;
class LevelString;
class ThemeManager;
class TubeImage;

/// The ball-sort board: lays a level out from its text, applies the move rule to taps on tubes, keeps the moves for
/// undo, adds the tubes that the player pays for, covers balls on some levels and points the way on the first.
class BoardManager : public BaseClass {
public:
    static constexpr float CONFETTI_DELAY = 0.35f;
    static constexpr float CONFETTI_SECONDS = 5;
    static constexpr float FINISH_DELAY = 1;
    static constexpr int MOST_TUBES_FOR_SALE = 8;
    static constexpr float CAMERA_SIZE = 11.5f;

    Template<SortBall> prefabBall;
    Template<CaiLo> prefabTube;
    Template<Object> prefabConfetti;
    /// The control laid over each tube to take its taps.
    Template<Button> prefabTap;
    Ref<Object> tapContainer;
    Ref<Object> tutorialHand;
    Ref<ThemeManager> themeManager;
    Ref<LevelString> levelString;
    /// The screen's own camera, which the layout widens for long rows.
    Ref<Camera> sortCamera;
    Ref<Object> ballContainer;
    Ref<Object> tubeContainer;
    Ref<BallImage> currentBallTheme;
    Ref<TubeImage> currentTubeImage;
    int maxHeight = 4;
    bool isSpecial = false;
    int step = 0;
    int addedTubeCount = 0;
    /// One entry a move, oldest first: the index of the tube the ball left, and of the one it went to.
    std::vector<Vec2i> undoData;
    static inline BoardManager* INSTANCE = nullptr;
    int colorCount = 0;
    int cotCount = 0;
    std::vector<Ref<CaiLo>> listLo;
    Ref<SortBall> currentBall;
    LevelJson levelData;

    void Describe(Fields& f) override;

    bool readData(int levelIndex);
    bool readDataSpecial(int levelIndex);
    void resetLevel();
    void loadSpecial();
    void nextLevel();
    void playLevel(int level);
    void onClickTube(CaiLo& tube);
    bool doUndo();
    bool canAddTube() const;
    void doAddTube();
    void checkAddTube();
    void setBallTheme(BallImage& theme);
    void setTubeTheme(TubeImage& theme);
    static int getLevelIndex();
    static bool needHideBall(int level);
    std::string toLevelString() const;
    SortBall& generateBall();
    CaiLo& generateTube();

    /// Between the move that solves the level and the finish panel, when taps do nothing.
    bool IsWon() const { return _isWon; }
    bool IsLaidOut() const { return _isLaidOut; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void processFromData(const LevelJson& level);
    void placeCot();
    void updateTutorialHand();
    void onTubeFinished(CaiLo& tube);
    bool AllFinished() const;
    void DestroyTubes();

    bool _isWon = false;
    int _layouts = 0;
    bool _isLaidOut = false;
};

}  // namespace vx

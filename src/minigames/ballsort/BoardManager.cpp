/*
 * Runs the ball-sort board, from reading a level to the win. Both a normal level and a challenge
 * end in processFromData, which clears the state of the last layout, builds tubes and balls and
 * places them. Taps arrive in onClickTube, which keeps the lifted ball in currentBall and records
 * moves as pairs of tube indices for doUndo. The saved level number decides the height, the hidden
 * colours and the lesson. The flow controller may be absent, so it is checked before use.
 */
#include "minigames/ballsort/BoardManager.h"

#include <algorithm>

#include "base/Log.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Button.h"
#include "engine/console/Console.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/ballsort/BackgroundImage.h"
#include "minigames/ballsort/BallImage.h"
#include "minigames/ballsort/CaiLo.h"
#include "minigames/ballsort/LevelString.h"
#include "minigames/ballsort/MoveComponent.h"
#include "minigames/ballsort/SortBall.h"
#include "minigames/ballsort/ThemeManager.h"
#include "minigames/ballsort/TubeImage.h"
#include "minigames/ballsort/UIController.h"
#include "platform/Platform.h"

namespace vx {

namespace {

constexpr int FIRST_HIDDEN_LEVEL = 5;
constexpr int HIDDEN_EVERY = 3;
constexpr float ROW_PITCH = 6.5f;
constexpr float TALL_ROW_PITCH = 7.5f;
constexpr float ROWS_DOWN = 1.3f;
constexpr int TALL_HEIGHT = 5;
const Vec3 HAND_OFFSET{0.45f, -0.38f, 0};
constexpr std::string_view COMPLETED_KEY = "levelCompleted";

/// How many tubes the first row takes, for 6 to 15 tubes.
constexpr int FIRST_ROW[] = {4, 4, 4, 5, 5, 6, 6, 7, 7, 8};

// The pitch depends on the row's own length, so with seven tubes the row of four stands 2.3 apart
// and the row of three 2.6.
float ColumnPitch(int inRow) {
    if (inRow <= 3) return 2.6f;
    if (inRow == 4) return 2.3f;
    return 1.7f;
}

SortGameDataRuntime& Record() {
    return MinigameData().sortGameDataRuntime;
}

UIController* Flow() {
    return UIController::INSTANCE;
}

}  // namespace

VX_REGISTER(BoardManager);

void BoardManager::Describe(Fields& f) {
    f.Require("prefabBall", prefabBall);
    f.Require("prefabTube", prefabTube);
    f.Require("prefabConfetti", prefabConfetti);
    f.Require("prefabTap", prefabTap);
    f.Require("tapContainer", tapContainer);
    f.Require("tutorialHand", tutorialHand);
    f.Require("themeManager", themeManager);
    f.Require("levelString", levelString);
    f.Require("sortCamera", sortCamera);
}

void BoardManager::OnCreate() {
    INSTANCE = this;
    Console::Register("sort_level", "Play a ball-sort level", [](int level) {
        // The command goes through INSTANCE and does not capture the board, so it does nothing
        // once the board is gone.
        if (INSTANCE) INSTANCE->playLevel(level);
    });
    currentBallTheme = themeManager->getCurrentBallImage();
    currentTubeImage = themeManager->getCurrentTubeImage();
}

void BoardManager::OnDestroy() {
    // Another board may have taken the place already, and its registration must survive this one's
    // end.
    if (INSTANCE == this) INSTANCE = nullptr;
}

void BoardManager::OnStart() {
    GetObject().SetLocalScale(1);
    // Both containers must be found before readData, which creates the balls and tubes under them.
    ballContainer = GetObject().Find("Balls");
    tubeContainer = GetObject().Find("Tubes");
    addedTubeCount = 0;
    if (const BackgroundImage* saved = themeManager->getCurrentBGImage(); saved && Flow()) {
        Flow()->setBackground(saved->sprite);
    }
    readData(getLevelIndex());
}

int BoardManager::getLevelIndex() {
    return Record().level;
}

// Levels 5, 8, 11 and so on hide colours.
bool BoardManager::needHideBall(int level) {
    return level >= FIRST_HIDDEN_LEVEL && (level - FIRST_HIDDEN_LEVEL) % HIDDEN_EVERY == 0;
}

// The flow hears of the level before it is read. If reading fails, levelData and the tubes of the
// earlier layout stay as they are.
bool BoardManager::readData(int levelIndex) {
    levelString->checkRequestPreLevel(levelIndex);
    if (Flow()) Flow()->onLevelChange(levelIndex);
    const std::optional<LevelJson> level =
        LevelJson::ReadFor(levelString->readLevelString(levelIndex), getLevelIndex());
    if (!level) {
        Log::Warning("ball sort: no level {} to play", levelIndex);
        return false;
    }
    levelData = *level;
    // This must be set before the layout is built, because processFromData reads it to decide on
    // hidden colours.
    isSpecial = false;
    processFromData(levelData);
    return true;
}

bool BoardManager::readDataSpecial(int levelIndex) {
    levelString->checkRequestPreChallenge(levelIndex);
    if (Flow()) Flow()->onLevelSpecial(levelIndex);
    const std::optional<LevelJson> level =
        LevelJson::ReadFor(levelString->readChallengeString(levelIndex), getLevelIndex());
    if (!level) {
        Log::Warning("ball sort: no challenge {} to play", levelIndex);
        return false;
    }
    levelData = *level;
    isSpecial = true;
    processFromData(levelData);
    return true;
}

// A normal restart keeps addedTubeCount, so the added tubes return with the new layout. A
// challenge sets it to zero and starts without them.
void BoardManager::resetLevel() {
    if (isSpecial) return loadSpecial();
    readData(getLevelIndex());
}

void BoardManager::loadSpecial() {
    addedTubeCount = 0;
    // The division drops the remainder: levels 10 to 14 all lead to challenge 2.
    readDataSpecial(getLevelIndex() / 5);
}

void BoardManager::nextLevel() {
    UserData().xmasEventData.winSortCompleted = true;
    Record().level += 1;
    addedTubeCount = 0;
    if (const BackgroundImage* saved = themeManager->getCurrentBGImage(); saved && Flow()) {
        Flow()->setBackground(saved->sprite);
    }
    readData(getLevelIndex());
}

// The level is written to the saved record too, so a later restart or nextLevel goes on from it.
void BoardManager::playLevel(int level) {
    Record().level = level;
    addedTubeCount = 0;
    readData(level);
}

void BoardManager::DestroyTubes() {
    for (const Ref<CaiLo>& tube : listLo) {
        if (tube) tube->GetObject().Destroy();
    }
    listLo.clear();
}

void BoardManager::processFromData(const LevelJson& level) {
    undoData.clear();
    step = 0;
    currentBall = nullptr;
    _isWon = false;
    // Numbers each layout, so that the delayed win in onTubeFinished can tell whether its own
    // layout is still on the board.
    _layouts += 1;
    const int saved = getLevelIndex();
    maxHeight = level.HeightFor(saved);
    tutorialHand->SetActive(saved == 1);
    DestroyTubes();
    cotCount = level.cotCount;
    for (int i = 0; i < level.cotCount; ++i) {
        CaiLo& tube = generateTube();
        listLo.emplace_back(tube);
        tube.count = maxHeight;
        if (tube.maxHeight == 0) tube.setMaxHeight(maxHeight);
        if (i >= std::ssize(level.cots)) continue;
        for (const int colour : level.cots[i].hoops) {
            SortBall& ball = generateBall();
            ball.setColor(colour);
            tube.forceAddBall(ball);
        }
    }
    if (!isSpecial && needHideBall(saved)) {
        for (const Ref<CaiLo>& tube : listLo) {
            // The last ball of each tube keeps its colour: of four balls, 0 to 2 are hidden.
            // onClickTube reveals a ball when the one above it leaves.
            for (int i = 0; i + 1 < tube->ballCount(); ++i) tube->getBall(i)->hideColor();
        }
    }
    placeCot();
    updateTutorialHand();
    // One addition is one slot of height and not a whole tube. At a height of 4, five additions
    // give a full tube and a second one with a single slot.
    for (int i = 0; i < addedTubeCount; ++i) doAddTube();
    _isLaidOut = true;
}

void BoardManager::placeCot() {
    if (Flow() && Flow()->btnAddTube) Flow()->btnAddTube->SetInteractable(canAddTube());
    const int n = static_cast<int>(listLo.size());
    if (n == 0) return;
    std::vector<int> rows;
    if (n <= 5) {
        rows = {n};
    } else {
        // The table starts at six tubes, hence the offset, and the clamp keeps larger counts on
        // the entry for MAX_TUBES. Eleven tubes read entry 5 and split into 6 and 5.
        const int first = FIRST_ROW[std::min(n, LevelJson::MAX_TUBES) - 6];
        rows = {first, n - first};
    }
    if (rows.front() >= 7) {
        // A first row of 7 widens the view to 7/6 of CAMERA_SIZE, and one of 8 to 8/6.
        sortCamera->orthographicSize = rows.front() * CAMERA_SIZE / 6;
        // The background covers what the wider view shows.
        if (Flow()) Flow()->setBackground(Flow()->background->sprite);
    }
    const float d = maxHeight == TALL_HEIGHT ? TALL_ROW_PITCH : ROW_PITCH;
    const int rowCount = static_cast<int>(rows.size());
    int next = 0;
    for (int r = 0; r < rowCount; ++r) {
        // Rows are centred and then lowered by ROWS_DOWN. With a pitch of 6.5, two rows stand at
        // 1.95 and -4.55, and a single one at -1.3.
        const float y = d * (rowCount - 1) / 2 - ROWS_DOWN - d * r;
        const float e = ColumnPitch(rows[r]);
        for (int i = 0; i < rows[r] && next < n; ++i, ++next) {
            CaiLo& tube = *listLo[next];
            // Undo finds tubes by this index. Tubes are only ever appended within a layout, so the
            // recorded pairs stay valid.
            tube.index = next;
            // The row is centred on x = 0: four tubes at pitch 2.3 stand at -3.45, -1.15, 1.15 and
            // 3.45.
            tube.GetObject().SetLocalPosition({e * (1 - rows[r]) / 2 + e * i, y, 0});
            // The balls stand in their slots of the new place, and a lifted one stays lifted.
            for (int b = 0; b < tube.ballCount(); ++b) {
                SortBall& ball = *tube.getBall(b);
                const bool isLifted = &ball == currentBall.Get();
                // A move still under way would carry the ball on to its old target after it has
                // been placed here.
                ball.getMove().stopAll();
                ball.GetObject().SetPosition(isLifted ? tube.topPosition() : tube.ballPosition(b));
            }
        }
    }
}

void BoardManager::updateTutorialHand() {
    if (getLevelIndex() != 1) return;
    if (step >= 2 || listLo.size() < 2) return tutorialHand->SetActive(false);
    tutorialHand->SetActive(true);
    // The hand points at tube 1 and then at tube 0, the same two taps that onClickTube accepts
    // during the lesson.
    const Vec3 at = listLo[step == 0 ? 1 : 0]->Position() + HAND_OFFSET;
    // The hand lies on the canvas, whose plane stands before the camera.
    tutorialHand->SetPosition({at.x, at.y, tutorialHand->Position().z});
}

// A tap lifts a ball when none is lifted, puts it back when its own tube is tapped, and otherwise
// tries to move it. If the tapped tube refuses it, the ball goes back and that tube's top ball is
// lifted instead.
void BoardManager::onClickTube(CaiLo& tube) {
    if (_isWon || (Flow() && Flow()->isShowPopups())) return;
    if (getLevelIndex() == 1) {
        if (step == 0 && tube.index != 1) return;
        if (step == 1 && tube.index != 0) return;
    }
    if (Flow()) Flow()->onTouchTube();
    if (!currentBall) {
        SortBall* lifted = tube.upTopBall();
        currentBall = lifted;
        step += 1;
        updateTutorialHand();
        return;
    }
    // Taken before the move, since undo and the newly uncovered ball both need the tube that the
    // ball left.
    CaiLo* source = currentBall->tubeParent.Get();
    if (source == &tube) {
        tube.downTopBall();
        currentBall = nullptr;
        return;
    }
    if (!tube.addBall(*currentBall, true)) {
        if (source) source->downTopBall();
        currentBall = tube.upTopBall();
        return;
    }
    undoData.emplace_back(source ? source->index : tube.index, tube.index);
    step += 1;
    updateTutorialHand();
    if (source && source->topBall()) source->topBall()->showColor();
    currentBall = nullptr;
    if (tube.checkFinished()) onTubeFinished(tube);
}

void BoardManager::onTubeFinished(CaiLo& tube) {
    if (Flow()) Flow()->onFinishTube();
    for (int i = 0; i < tube.ballCount(); ++i) tube.getBall(i)->showColor();
    if (getLevelIndex() > 0) {
        // The delayed action holds a reference that it can test, because the tube may be gone by
        // the time it runs.
        Ref<CaiLo> finished = tube;
        doSmthAfter(CONFETTI_DELAY, [this, finished] {
            // A new layout may have destroyed the tube meanwhile.
            if (!finished || finished->GetObject().IsDoomed()) return;
            Object& confetti = prefabConfetti.Instantiate(&finished->GetObject());
            confetti.SetLocalPosition(Vec3(0));
            if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySoundConfetti();
            Ref<Object> made = confetti;
            doSmthAfter(CONFETTI_SECONDS, [made] {
                if (made) made->Destroy();
            });
        });
    }
    if (!AllFinished()) return;
    // Set at once, so that taps are ignored while the win is still waiting for its delay.
    _isWon = true;
    if (Flow()) Flow()->onWinPending();
    const bool special = isSpecial;
    doSmthAfter(FINISH_DELAY, [this, special, layout = _layouts] {
        // A new layout in the meantime is a level that has not been won.
        if (layout != _layouts) return;
        // A challenge still finishes through the flow, but it is not stored as a completed level.
        if (!special) {
            Platform::Get().settings.SetInt(COMPLETED_KEY, getLevelIndex());
            Platform::Get().settings.Save();
        }
        if (Flow()) Flow()->onFinishLevel();
    });
}

bool BoardManager::AllFinished() const {
    return std::ranges::all_of(listLo, [](const Ref<CaiLo>& tube) { return tube->checkFinished(); });
}

// Takes the top ball of the last move's target back to its source. The record is removed first, so
// it is used up even when the undo then returns false.
bool BoardManager::doUndo() {
    if (undoData.empty()) return false;
    const Vec2i move = undoData.back();
    undoData.pop_back();
    if (move.x >= std::ssize(listLo) || move.y >= std::ssize(listLo)) return false;
    CaiLo& source = *listLo[move.x];
    CaiLo& target = *listLo[move.y];
    // A lifted ball in either tube would be buried or moved from under the finger.
    if (currentBall && (currentBall->tubeParent.Get() == &source || currentBall->tubeParent.Get() == &target)) {
        currentBall->tubeParent->downTopBall();
        currentBall = nullptr;
    }
    SortBall* ball = target.topBall();
    if (!ball) return false;
    source.doAddBall(*ball, true);
    return true;
}

// At the limit of tubes, an addition is still possible while the last tube is below its full
// height, which `count` holds.
bool BoardManager::canAddTube() const {
    if (std::ssize(listLo) < MOST_TUBES_FOR_SALE) return true;
    const CaiLo& last = *listLo.back();
    return last.maxHeight < last.count;
}

void BoardManager::doAddTube() {
    if (!listLo.empty() && listLo.back()->maxHeight < listLo.back()->count) {
        CaiLo& last = *listLo.back();
        last.setMaxHeight(last.maxHeight + 1);
        // A lifted ball stays lifted, above the taller tube; any other top ball settles into its slot.
        if (SortBall* top = last.topBall(); top && top == currentBall.Get()) {
            top->getMove().moveTo(last.topPosition(), CaiLo::LIFT_SECONDS);
        } else {
            // The slots have changed with the new height, so the top ball is sent to its place
            // again.
            last.downTopBall();
        }
        return;
    }
    CaiLo& tube = generateTube();
    tube.count = maxHeight;
    // The tube starts with one slot and may grow to the height kept in `count`.
    tube.setMaxHeight(1);
    // It must be in the list before placeCot, which gives it its index and position.
    listLo.emplace_back(tube);
    placeCot();
}

void BoardManager::checkAddTube() {
    if (canAddTube()) {
        // Counted so that processFromData can repeat the addition after a restart.
        addedTubeCount += 1;
        doAddTube();
    }
    // An addition that only raises the last tube does not pass through placeCot, so the button is
    // switched off here when the last slot is used up.
    if (!canAddTube() && Flow() && Flow()->btnAddTube) Flow()->btnAddTube->SetInteractable(false);
}

void BoardManager::setBallTheme(BallImage& theme) {
    // Kept as well as applied, because balls created later take their pictures from it.
    currentBallTheme = theme;
    for (const Ref<CaiLo>& tube : listLo) {
        for (int i = 0; i < tube->ballCount(); ++i) tube->getBall(i)->setBallTheme(theme);
    }
}

void BoardManager::setTubeTheme(TubeImage& theme) {
    currentTubeImage = theme;
    for (const Ref<CaiLo>& tube : listLo) tube->setTubeTheme(theme);
}

std::string BoardManager::toLevelString() const {
    LevelJson level{.levelIndex = getLevelIndex(), .colorCount = colorCount, .cotCount = cotCount};
    for (const Ref<CaiLo>& tube : listLo) {
        CotJson& cot = level.cots.emplace_back();
        // Hidden balls are written with their real colour, like the others.
        for (int i = 0; i < tube->ballCount(); ++i) cot.hoops.push_back(tube->getBall(i)->color);
    }
    return level.Write();
}

SortBall& BoardManager::generateBall() {
    SortBall& ball = prefabBall.Instantiate(ballContainer.Get());
    if (currentBallTheme) ball.setBallTheme(*currentBallTheme);
    return ball;
}

CaiLo& BoardManager::generateTube() {
    CaiLo& tube = prefabTube.Instantiate(tubeContainer.Get());
    tube.manager = this;
    if (currentTubeImage) tube.setTubeTheme(*currentTubeImage);
    return tube;
}

}  // namespace vx

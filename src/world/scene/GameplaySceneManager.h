#pragma once

#include <memory>

#include "core/template/SceneManager.h"

namespace vx {

class BasicMovementState;
class BattleComponent;
class BattleState;
class CameraController;
class CharacterView;
class ConnectingState;
class FishingState;
class GuiManager;
class IState;
class MonsterController;
class NoneState;
class PlayerController;
class SurfingState;
class WorldMapController;

/// What the player is doing.
enum class GameState { None, BasicMovement, Fishing, Battle, Connecting, Surfing };

enum class BattleMode { Trainer, Monster, Unavoidable };

/// Brings the overworld up and owns the player's state, body and follower.
class GameplaySceneManager : public SceneManager<GameplaySceneManager> {
public:
    static constexpr int NO_TARGET = -1;

    Ref<CameraController> cameraController;
    Ref<CharacterView> characterView;
    /// Also the parent of the two bodies.
    Ref<WorldMapController> worldMapController;
    Ref<GuiManager> guiManager;
    /// What the overworld's cameras follow.
    Ref<Object> trackingPoint;
    /// The battle layer.
    Ref<BattleComponent> newBattle;

    /// Change it through ChangeState.
    GameState state = GameState::None;
    const std::unique_ptr<vx::NoneState> noneState;
    const std::unique_ptr<BasicMovementState> basicMovementState;
    const std::unique_ptr<FishingState> fishingState;
    const std::unique_ptr<BattleState> battleState;
    const std::unique_ptr<SurfingState> surfingState;
    const std::unique_ptr<ConnectingState> connectingState;

    /// Both are empty until a character has been spawned.
    Ref<PlayerController> player;
    Ref<MonsterController> monster;
    /// False while the player is engaged with something.
    bool canBattle = false;
    /// Multiplies the movement and turning of every character. The last writer wins.
    float worldSpeed = 0;
    /// Where the next journey goes.
    int targetNextWorldIndex = NO_TARGET;
    int targetRoomIndex = NO_TARGET;
    int targetRoomLayer = 0;
    /// The seconds until the upgrade screen may show its ad button again.
    float timeShowBtnAds = 0;

    GameplaySceneManager();
    ~GameplaySceneManager() override;

    void Describe(Fields& f) override;

    void StartScene() override;
    void EnableScene() override;
    void DisableScene() override;

    /// Builds the maps that the saved position names.
    AsyncHandle InitGame();
    AsyncHandle InitQuestAsync();
    AsyncHandle InitGUIAsync();

    static bool IsInHouse();
    /// Where the indoor floor that is still built lies.
    int CacheIndoorWorldIndex() const;
    int CacheIndoorIndoorIndex() const;
    int CacheIndoorIndoorLayer() const;
    /// Whether the joystick is tilted.
    bool HasInput() const;
    /// Whether no battle may start now.
    bool NoBattle() const;
    bool ShowBtnAds() const { return timeShowBtnAds == 0; }

    IState& CurrentState() const;
    /// Returns false, and restarts nothing, for the state that the player is in.
    bool ChangeState(GameState next);
    /// Back to walking, or to surfing when that is what was interrupted.
    void ResumeState();
    void NoneState() { ChangeState(GameState::None); }
    void ReturnFromBattle();

    /// Puts the player and the follower at the saved position, or where the map starts.
    void SpawnCharacter();
    void CompleteCreateCharacter();
    /// Replaces the body with one in the worn skin.
    void ChangeCharacter();
    /// Replaces the follower. With `resetAll` the state begins anew.
    void ChangeMonster(bool resetAll);
    /// Copies the player's position into the saved record.
    void SaveTFDataRuntime();
    void UpdateTrackingPoint();

    /// Each travels, behind a fade, to where the target fields say.
    void LoadTargetCityMap();
    void LoadTargetRoomMap();
    void LoadTargetRoomLayer(bool isElevator);
    void ReturnToMainWorld();
    void TeleportToWorld(int worldID, int teleportID);
    /// From a journey's request to its arrival. No other journey starts meanwhile, and no NPC may engage.
    bool IsTravelling() const { return _isTravelling; }

private:
    static constexpr float SAVE_POSITION_SECONDS = 3;

    Routine IEInitAsync(AsyncHandle customOps) override;
    void OnUpdate() override;
    Routine ShowSavedMap();
    void ResumeWorld();
    void CountDownToPositionSave();
    void CountDownAdsButton();

    void SpawnPlayer(const Vec3& position, const Quat& rotation);
    void SpawnFollower(const Vec3& position, const Quat& rotation);
    Routine IEBeginStateAtEndOfFrame();

    /// False when a journey is already under way.
    bool BeginJourney();
    void ShowBodies(bool show);
    /// The completion of a journey, which ends it.
    Action Arrival(Action complete);
    void ArriveInWorld(int world);
    void Arrive(const Vec3& position, const Quat& rotation, const Vec3& followerPosition);

    float _timeSavePosition = SAVE_POSITION_SECONDS;
    bool _isTravelling = false;
};

}  // namespace vx

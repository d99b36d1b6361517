#pragma once

#include "engine/math/Color.h"
#include "world/creation/IView.h"
#include "world/npc/CharacterSign.h"
#include "world/player/BaseController.h"
#include "world/player/BodyRoles.h"

namespace vx {

class BarkUI;
class NpcController;
class NpcNamePanel;
class Warning;

/// The body of every person but the player. It carries the name plate and the sign over its head, and speaks through
/// the HUD's speech bubble.
class EnemyController : public BaseController, public IFollow, public IBattle, public IView {
public:
    using Lines = std::vector<std::string>;

    /// Worn outside battle.
    std::vector<Ref<Object>> equipments;
    /// Shown unless the quality is the highest, when the meshes cast real shadows.
    Ref<Object> blobShadow;
    std::vector<Ref<Object>> meshCastShadow;
    Ref<Warning> warningSign;
    CharacterSign characterSign = CharacterSign::Dangerous;
    /// Where the speech bubble attaches.
    Ref<Object> dialogTransform;
    Ref<NpcNamePanel> namePanel;
    bool canSurf = false;
    /// The surf board, while it surfs.
    Ref<Object> sparelVehicle;

    void Describe(Fields& f) override;

    void OnQualityChange();
    void SetName(const std::string& text, const Color& color);
    /// The plate shows no icon.
    void SetNameIcon(const std::string& text, const Color& color) { SetName(text, color); }
    /// A literal text, for two seconds.
    void ShowDialogue(const std::string& text);
    void ShowWarningSign();
    void HideWarningSign();
    bool IsWarningSignShown() const;

    /// Each waits a moment and then hands its lines to the speech bubble, which runs `onComplete` after the last.
    /// An empty list runs it at once.
    void ShowRandomDialog(Action onComplete, const Lines& contents, NpcController* npc);
    void ShowFightDialog(Action onComplete, const Lines& contents, NpcController* npc);
    void ShowWinDialog(Action onComplete, const Lines& contents, NpcController* npc);
    void ShowLoseDialog(Action onComplete, const Lines& contents, NpcController* npc);
    void ShowSequenceDialog(Action onComplete, const Lines& contents, NpcController* npc);
    void ShowDoneTutDialog(Action onComplete, const Lines& contents, NpcController* npc);

    void StartFollow() override {}
    void UpdateInput(const Vec3& input) override { SetInputDirection(input); }
    void SetInstantPosition(const Vec3& position) override { SetPosition(position); }
    void DoJumpBooster(float height) override { DoJump(height); }

    void StartBattle(const Vec3& position, const Quat& rotation) override;
    void EndBattle() override;
    /// Throws a ball from its hand a moment after it swings.
    void ThrowBall(bool isPlayer, int id, int level) override;

    void StartSurfing();
    void EndSurfing();

    void SetView(const Vec3& position) override;
    void EndView() override;
    void StartViewAction() override;

    BarkUI* GetBarkUI();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowLines(Action onComplete, const Lines& contents, NpcController* npc, bool inOrder);
    void ShowEquipments(bool shown);

    Ref<BarkUI> _barkUI;
};

}  // namespace vx

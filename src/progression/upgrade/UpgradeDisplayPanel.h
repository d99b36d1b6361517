#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;
class ParticleSystem;
class RotatePanel;
struct UserMonsterDataRuntime;

/// The full-screen reveal of an evolution or of a hatched egg on the preview stage. It plays its effects, shows the
/// new form with its stats and the skill that the stage brings, and waits for Next, which hands back through the
/// caller's close action. Next shows only once the creature is up, so the close never runs early.
class UpgradeDisplayPanel : public Component {
public:
    /// Before an egg starts to shake.
    float displayTime = 0.5f;
    Ref<Object> title;
    Ref<Button> nextBtn;
    Ref<Object> mainPanel;
    Ref<RotatePanel> rotatePanel;
    Ref<ParticleSystem> evoStart;
    Ref<ParticleSystem> evoP0;
    Ref<ParticleSystem> evoP1;
    Ref<ParticleSystem> rainbowShower;
    Ref<Object> evoP2;
    Ref<Label> titleText;
    Ref<Label> attackTxt;
    Ref<Label> healthTxt;
    Ref<Label> speedTxt;
    Ref<Label> critTxt;
    Ref<Object> statsPanel;
    std::shared_ptr<UserMonsterDataRuntime> data;
    /// Its parent is the skill box.
    Ref<Image> skillImg;

    void Describe(Fields& f) override;

    /// The creature has evolved already; the reveal starts from its former form on the stage.
    void EvoluteMonsterAction(std::shared_ptr<UserMonsterDataRuntime> monster, Action onClose);
    /// The egg stands on the stage; species `id` hatches at level `level` and stage `evoLevel`.
    void OpenEggAction(int id, int level, int evoLevel, Action onClose);
    void OnClick_Next();
    void GetEggAction();
    void ClearFx();

private:
    Routine IEEvolute();
    Routine IEOpenEgg(int id, int level, int evoLevel);
    Routine IEShowNextLater();
    void ShowBonusStats();
    void ShowHatchStats(int id, int level, int evoLevel);
    void ShowSkillOfStage(int id, int stage);
    void StartReveal();

    Action _onClose;
};

}  // namespace vx

#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;
class SkillButtonUI;
class MonsterController;
class TextureView;

/// The panel from which the player throws a ball at a beaten wild creature: first the creature's card, with release
/// and catch, then the choice of three balls, each with what it costs, its rate and how many may still be thrown.
class CatchPanel : public Component {
public:
    static constexpr int BADGE_COUNT = 4;
    static constexpr int LEGEND_BADGE = 3;
    static constexpr int SKILL_COUNT = 2;

    /// One ball's row.
    struct Ball {
        Ref<Label> limitTxt;
        Ref<Label> rateTxt;
        Ref<Label> countTxt;
        Ref<Button> button;
        /// Shown when the ball comes from a rewarded ad, and when one is owned.
        Ref<Object> adsObj;
        Ref<Object> countObj;

        void Describe(Fields& f);
    };

    Ref<TextureView> rawImage;
    /// The creature's card, and the choice of a ball.
    Ref<Object> panel1;
    Ref<Object> panel2;
    Ref<Button> catchBtn;
    Ball normalBall;
    Ball speciaBall;
    Ball epicBall;
    /// The species' passive skill: its icons, name and what it does.
    Ref<Image> passiveMainIcon;
    Ref<Image> passiveSubIcon;
    Ref<Label> passiveName;
    Ref<Label> passiveDes;
    /// Its two active skills, which open no popup here.
    std::vector<Ref<SkillButtonUI>> skillButtonUI;
    Ref<Label> monsterName;
    Ref<Label> atkTxt;
    Ref<Label> healthTxt;
    Ref<Label> speedTxt;
    Ref<Label> critTxt;
    Ref<Label> levelTxt;
    /// Stages 0 to 2 of a normal creature, and the legendary one.
    std::vector<Ref<Object>> monsterEvols;
    /// The beaten creature, handed over when it faints.
    Ref<MonsterController> monster;

    void Describe(Fields& f) override;
    void Validate() const override;

    void UpdateMonsterInfo();
    void UpdateMonsterSkill(int id);
    void UpdateMonsterStat(int id, int level);
    void UpdateMonsterLevel(int id, int level);
    /// Opens the choice of a ball.
    void OnClick_Catch();
    void LoadBallInfo();
    void OnClick_NormalBall();
    void OnClick_SpecialBall();
    void OnClick_EpicBall();
    void OnClick_Release();
    void OnClick_BackPanel1();

    /// The texts of a row: the rate shown before the throw, and the balls left of the limit.
    static std::string RateText(int ballKind, int rate);
    static std::string LimitText(int thrown, int limit);

private:
    void OnEnable() override;
    Ball& RowOf(int ballKind);
    void Throw(int ballKind, bool spend);
};

}  // namespace vx

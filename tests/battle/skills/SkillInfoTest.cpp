/*
 * Drives the skill buttons and the popup of the real skills screen, instantiated under a bare
 * canvas. A button is first given a skill, a popup and a creature by InitSkill, and a click then
 * passes the skill on to the popup. The popup is switched off before each click, so its state
 * afterwards shows what the click did.
 */
#include "battle/skills/SkillButtonUI.h"
#include "battle/skills/SkillPopup.h"
#include "core/GameTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/text/Label.h"

namespace vx {
namespace {

// Ids of a skill and a species in the game's data.
constexpr int BURST = 7;
constexpr int PANDA = 10;

class SkillInfoTest : public GameTest {
protected:
    SkillInfoTest() : screen(Template<>("ui/skills/skills").Instantiate(&Spawn(R"({"Canvas": {}})"))) {}

    SkillButtonUI& Button(std::string_view name) const {
        return screen.Find(std::string("Skills/") + std::string(name))->Require<SkillButtonUI>();
    }
    SkillPopup& Popup() const { return screen.Find("Popup")->Require<SkillPopup>(); }

    Object& screen;
};

TEST_F(SkillInfoTest, AButtonShowsTheSkillInItsUsersElementAndOpensThePopup) {
    SkillPopup& popup = Popup();
    popup.GetObject().SetActive(false);
    SkillButtonUI& button = Button("Skill1");
    button.InitSkill(BURST, &popup, PANDA);
    // The sprite's id joins the skill's name with the element of the creature, so the same skill
    // can look different on another user.
    EXPECT_EQ(button.image->GetSprite().Id(), "ui/icons/skills/burst_fire");
    EXPECT_EQ(button.skillName->Text(), "Burst");
    button.OnClick_OpenSkillPanel();
    RunFor(1);
    EXPECT_TRUE(popup.GetObject().IsActive());
    EXPECT_EQ(popup.skillImage->GetSprite().Id(), "ui/icons/skills/burst_fire");
    EXPECT_EQ(popup.nameTxt->Text(), "Burst");
    EXPECT_EQ(popup.descriptionTxt->Text(), "One very strong blast.");
    popup.OnClick_CloseSkillPopup();
    RunFor(1);
    EXPECT_FALSE(popup.GetObject().IsActive());
}

TEST_F(SkillInfoTest, AButtonWithoutAPopupDoesNothingAndItsNameCanBeHidden) {
    SkillPopup& popup = Popup();
    popup.GetObject().SetActive(false);
    SkillButtonUI& button = Button("Skill2");
    // The screen's popup isn't handed over here. It serves as a witness that the click opened
    // nothing.
    button.InitSkill(BURST, nullptr, PANDA);
    button.OnClick_OpenSkillPanel();
    RunFor(1);
    EXPECT_FALSE(popup.GetObject().IsActive());
    button.SetSkillName(false);
    EXPECT_FALSE(button.skillName->GetObject().IsActive());
}

}  // namespace
}  // namespace vx

/*
 * Keeps the bodies of the character creator in pooled slots: one model per gender, a single
 * creature beside the player, and three starters on a turntable. Show has to fill both gender
 * slots before the methods that move, select or hide the models, because those use the slots
 * without checking them. The timed move to the middle records the spot and heading that later
 * creatures take, so it comes before SpawnAllMonster and before SpawnMonster with update.
 * Selections mostly start tweens, while OnUpdate runs beside them, turning the models to the
 * camera and holding panels and creatures in place.
 */
#include "world/creation/CustomizeView.h"

#include "battle/creature/MonsterController.h"
#include "core/data/AssetsSO.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

constexpr Gender GENDERS[] = {Gender::Male, Gender::Female};

constexpr float SIDE_OFFSET = 0.2f;
constexpr float WAITING_SCALE = 0.3f;
constexpr float CHOSEN_SCALE = 0.5f;
constexpr float MOVE_SECONDS = 0.3f;
constexpr float SCALE_SECONDS = 0.2f;
constexpr float STAGE_YAW = 45;
const Vec3 MIDDLE{0, 0.01f, 0};

constexpr float CREATURE_SCALE = 0.5f;
constexpr float SELECTED_CREATURE_SCALE = 0.7f;
constexpr float OTHER_CREATURE_SCALE = 0.4f;
constexpr float TURNTABLE_SECONDS = 0.35f;
constexpr float FLATTENED = 0.001f;
constexpr float COMPANION_DISTANCE = 0.2f;
constexpr float COMPANION_TURN = 0.25f;

Gender Other(Gender gender) {
    return gender == Gender::Male ? Gender::Female : Gender::Male;
}
// In the stage's own space: the male model stands at x = 0.2, the female at x = -0.2.
Vec3 SideOf(Gender gender) {
    return RIGHT * (gender == Gender::Male ? SIDE_OFFSET : -SIDE_OFFSET);
}

}  // namespace

VX_REGISTER(CustomizeView);

void CustomizeView::Shadow::Describe(Fields& f) {
    f.Require("fullsd", fullsd);
    f.Require("botsd", botsd);
}

// Selecting flattens the full disc to a height of 0.001 and shows the other one; deselecting
// restores height 1. Width and depth are kept. A body given as target grows to 0.7 or shrinks to
// 0.4, and the gender stands pass null because SelectGender scales their models itself.
void CustomizeView::Shadow::Set(bool isSelected, Object* target) const {
    const Vec3 scale = fullsd->LocalScale();
    fullsd->SetActive(true);
    fullsd->SetLocalScale({scale.x, isSelected ? FLATTENED : 1, scale.z});
    botsd->SetActive(isSelected);
    if (target) Tweens::Scale(*target, isSelected ? SELECTED_CREATURE_SCALE : OTHER_CREATURE_SCALE, TURNTABLE_SECONDS);
}

void CustomizeView::Describe(Fields& f) {
    f.Require("cameraView", cameraView);
    f.Require("malePanel", malePanel);
    f.Require("femalePanel", femalePanel);
    f.Require("maleShadow", maleShadow);
    f.Require("femaleShadow", femaleShadow);
    f.Require("firePos", firePos);
    f.Require("waterPos", waterPos);
    f.Require("grassPos", grassPos);
    f.Require("monsterPanel", monsterPanel);
    f.Require("monsterRoot", monsterRoot);
    f.Require("rots", rots);
}

Object& CustomizeView::ShowOutfit(int outfit, Gender gender) {
    return ModelOf(gender).Show(AssetsSO::Instance()->GetPlayerPrefab(outfit), GetObject(), Position());
}

void CustomizeView::Show() {
    for (const Gender gender : GENDERS) {
        // Place and scale follow the call because showing a body first puts it at the stage's own
        // position.
        Object& model = ShowOutfit(FirstOutfitOf(gender), gender);
        model.SetLocalPosition(SideOf(gender));
        model.SetLocalScale(WAITING_SCALE);
    }
}

// Brings back the model, panel and label that MoveToSelectionPanel hid, and slides both models to
// their sides. With no gender chosen yet, the scales and the stage's angle stay as they are.
void CustomizeView::MoveToGenderPanel(Gender gender) {
    for (const Gender each : GENDERS) {
        PanelOf(each).SetActive(true);
        LabelOf(each).SetActive(true);
        ModelOf(each)->SetActive(true);
        Tweens::LocalMove(*ModelOf(each), SideOf(each), MOVE_SECONDS);
    }
    if (gender != Gender::None) SelectGender(gender);
}

void CustomizeView::SelectGender(Gender gender) {
    maleShadow.Set(gender == Gender::Male, nullptr);
    femaleShadow.Set(gender == Gender::Female, nullptr);
    // The stage turns to -45 degrees for male and 45 for female. The models themselves do not turn
    // with it, since OnUpdate keeps them facing the camera.
    Tweens::Rotate(GetObject(), UP * (gender == Gender::Male ? -STAGE_YAW : STAGE_YAW), MOVE_SECONDS);
    Tweens::Scale(*ModelOf(gender), CHOSEN_SCALE, SCALE_SECONDS);
    Tweens::Scale(*ModelOf(Other(gender)), WAITING_SCALE, SCALE_SECONDS);
}

// A positive time tweens the model and records the companion's place on arrival. Zero places it at
// once and leaves the recorded place untouched, which suits a mere change of outfit.
void CustomizeView::MoveToSelectionPanel(Gender gender, float seconds) {
    if (gender == Gender::None) return;
    Object& model = *ModelOf(gender);
    ModelOf(Other(gender))->SetActive(false);
    model.SetActive(true);
    if (seconds > 0) {
        Tweens::Scale(model, CHOSEN_SCALE, seconds);
        Tweens::LocalMove(model, MIDDLE, seconds);
        // Timed by the stage: an outfit chosen meanwhile takes the model, and its tweens, back to the pool.
        Tweens::Delay(*this, seconds, [this, gender] {
            // The slot may have been emptied during the wait; the recorded place then keeps its
            // earlier value.
            if (!ModelOf(gender)) return;
            const Object& arrived = *ModelOf(gender);
            // Behind the model and to its left. With forward (0, 0, 1) and right (1, 0, 0) the
            // offset is about (-0.14, 0, -0.14), and the heading below is about (-0.24, 0, 0.97).
            _monsterPos =
                GetObject().ToWorld(MIDDLE) + Normalized(-arrived.Right() - arrived.Forward()) * COMPANION_DISTANCE;
            _monsterFwd = Normalized(arrived.Forward() - arrived.Right() * COMPANION_TURN);
        });
    } else {
        model.SetLocalScale(CHOSEN_SCALE);
        model.SetLocalPosition(MIDDLE);
    }
    LabelOf(gender).SetActive(false);
    PanelOf(Other(gender)).SetActive(false);
}

// The new body arrives with neither the place nor the scale of the old one, so it is put in the
// middle at once.
void CustomizeView::ChangedPlayer(int outfit, Gender gender) {
    ShowOutfit(outfit, gender);
    MoveToSelectionPanel(gender, 0);
}

// Colours the models standing now, of both genders. ShowOutfit sets no colour, so a model shown
// later needs another call.
void CustomizeView::SetSkinColor(int colorId) {
    for (const Gender gender : GENDERS) {
        if (ModelOf(gender)) ModelOf(gender)->Require<PlayerController>().SetSkinColor(colorId);
    }
}

void CustomizeView::HidePlayer(Gender gender) {
    for (const Gender each : GENDERS) ModelOf(each)->SetActive(false);
    if (gender != Gender::None) PanelOf(gender).SetActive(false);
}

void CustomizeView::ShowPlayer(Gender gender) {
    for (const Gender each : GENDERS) ModelOf(each)->SetActive(each == gender);
    if (gender != Gender::None) PanelOf(gender).SetActive(true);
}

void CustomizeView::DespawnPlayer() {
    _female.Clear();
    _male.Clear();
}

Object& CustomizeView::ShowCreature(StageSlot& slot, int species, const Vec3& position, const Vec3& forward) {
    Object& body = slot.Show(AssetsSO::Instance()->GetMonsterPrefab(species, 0), GetObject(), position);
    // Set after the slot has shown the body, because SetView puts it at rest first.
    body.SetForward(forward);
    body.SetLocalScale(CREATURE_SCALE);
    return body;
}

void CustomizeView::SpawnMonster(int species, bool update, Gender gender) {
    const Object& model = *ModelOf(gender);
    Object& body = ShowCreature(_monster, species, update ? _monsterPos : model.Position(),
                                update ? _monsterFwd : model.Forward());
    body.Require<MonsterController>().PlayVoiceSfx();
}

void CustomizeView::SpawnAllMonster(int fireID, int waterID, int grassID) {
    monsterPanel->SetActive(true);
    // The order must match the Starter enum, as the index also picks the slot and the stand.
    const std::array species{fireID, waterID, grassID};
    for (int i = 0; i < STARTER_COUNT; ++i)
        ShowCreature(_monsters[i], species[i], StandOf(i).fullsd->Position(), _monsterFwd);
}

void CustomizeView::DespawnAllMonster() {
    monsterPanel->SetActive(false);
    for (StageSlot& starter : _monsters) starter.Clear();
}

// All three slots must be filled. The angles come from the caller because rots is stored as fire,
// grass, water, while the enum runs fire, water, grass.
void CustomizeView::SelectStarter(Starter chosen, const Vec3& turntableAngles) {
    _monsters[chosen]->Require<IView>().StartViewAction();
    for (int i = 0; i < STARTER_COUNT; ++i) StandOf(i).Set(i == chosen, &*_monsters[i]);
    Tweens::LocalRotate(*monsterRoot, turntableAngles, TURNTABLE_SECONDS);
}

void CustomizeView::OnUpdate() {
    // Dropping the height keeps the models upright: a camera at (1, 2, 3) from the stage gives (1,
    // 0, 3).
    const Vec3 towardsCamera = (cameraView->Position() - Position()) * Vec3(1, 0, 1);
    for (const Gender gender : GENDERS) {
        // Both models are needed here; with either slot empty, neither model nor panel is touched.
        if (!_male || !_female) break;
        ModelOf(gender)->SetForward(towardsCamera);
        PanelOf(gender).SetPosition(ModelOf(gender)->Position());
        PanelOf(gender).SetRotation(ModelOf(gender)->Rotation());
    }
    for (int i = 0; i < STARTER_COUNT; ++i) {
        // The creatures are spawned on the stage and not on monsterRoot, so they must be carried
        // along with their stands while the turntable rotates.
        if (_monsters[i]) _monsters[i]->SetPosition(StandOf(i).fullsd->Position());
    }
}

}  // namespace vx

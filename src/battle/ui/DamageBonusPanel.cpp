/*
 * Turns the sweep of the timing bar into a damage factor. The animation calls OnTick_Event with a
 * segment index, which redraws the bar and writes the factor straight into the battle controller,
 * where it stays until the next tick. Pausing the animator therefore freezes both the picture and
 * the factor.
 */
#include "battle/ui/DamageBonusPanel.h"

#include <array>

#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"

namespace vx::ZKR {
namespace {

constexpr float BEYOND_SEGMENTS = 1.5f;
constexpr std::array<std::array<float, DamageBonusPanel::SEGMENT_COUNT>, 3> TABLES{{
    {1, 1.25f, 1.5f, 1.25f, 1},
    {1, 1.25f, 1.5f, 1, 1.25f},
    {1, 1.25f, 1, 1.5f, 1},
}};

}  // namespace

VX_REGISTER(DamageBonusPanel);

// The table is checked before the segment, so an unknown table gives none whatever the index. In
// table 1, segment 3 gives 1, segment 4 gives 1.25 and segment 5, past the end, gives 1.5.
std::optional<float> DamageBonusPanel::Multiplier(int tickID, int idx) {
    if (tickID < 0 || tickID >= static_cast<int>(TABLES.size())) return std::nullopt;
    if (idx < 0 || idx >= SEGMENT_COUNT) return BEYOND_SEGMENTS;
    return TABLES[tickID][idx];
}

void LightSegmentFrame(std::vector<Ref<Canvas>>& frames, Ref<Canvas>& lit, int idx) {
    if (idx < 0 || idx >= static_cast<int>(frames.size())) return;
    Canvas& frame = *frames[idx];
    // The same frame can be reported twice in a row; without this test it would be told to shrink
    // and to grow at once.
    if (lit && lit.Get() != &frame) {
        Tweens::Scale(lit->GetObject(), 1, DamageBonusPanel::DIM_SECONDS);
        lit->sortOrder = DamageBonusPanel::DIM_ORDER;
    }
    lit = &frame;
    Tweens::Scale(frame.GetObject(), DamageBonusPanel::LIT_SCALE, DamageBonusPanel::LIGHT_SECONDS);
    frame.sortOrder = DamageBonusPanel::LIT_ORDER;
}

void DamageBonusPanel::Describe(Fields& f) {
    f.Require("animator", animator);
    f.Add("tickID", tickID);
    f.Require("elements", elements);
    f.Require("tweenAnims", tweenAnims);
    f.Require("allBar", allBar);
    f.Require("actives", actives);
    f.Require("inactives", inactives);
    f.Operation("OnTick_Event", this, &DamageBonusPanel::OnTick_Event);
}

void DamageBonusPanel::Validate() const {
    for (const std::size_t size :
         {elements.size(), tweenAnims.size(), allBar.size(), actives.size(), inactives.size()}) {
        Expect(size == SEGMENT_COUNT, "a bar has {} segments, each with its highlight, frame and two looks",
               SEGMENT_COUNT);
    }
}

void DamageBonusPanel::OnPlayAndShow() {
    // Only the speed changes, so the sweep goes on from where it was paused.
    animator->speed = SWEEP_SPEED;
}

void DamageBonusPanel::OnPauseAndHide() {
    animator->speed = 0;
}

void DamageBonusPanel::OnTick_Event(int idx) {
    LightSegmentFrame(tweenAnims, curTween, idx);
    for (int segment = 0; segment < static_cast<int>(elements.size()); ++segment) {
        elements[segment]->SetActive(segment == idx);
    }
    for (int segment = 0; segment < static_cast<int>(allBar.size()); ++segment) {
        allBar[segment]->SetSprite(segment == idx ? actives[segment] : inactives[segment]);
    }
    // An index outside the five segments leaves the last frame enlarged and shows no segment as
    // active, yet still sets the factor to 1.5. An unknown table leaves the controller's factor as
    // it was.
    const std::optional<float> factor = Multiplier(tickID, idx);
    const auto manager = GamePlayManager::Instance();
    if (factor && manager && manager->battleController) manager->battleController->bonusDamage = *factor;
}

}  // namespace vx::ZKR

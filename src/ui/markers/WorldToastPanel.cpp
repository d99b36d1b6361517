/*
 * Plays one hop of a text and then gives the whole panel back to the pool.
 */
#include "ui/markers/WorldToastPanel.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/text/WorldLabel.h"
#include "engine/tween/Tweens.h"

namespace vx {

constexpr float RISE = 30;
constexpr float JUMP_POWER = 1;
constexpr float SECONDS = 1;

VX_REGISTER(WorldToastPanel);

void WorldToastPanel::Describe(Fields& f) {
    f.Require("toastTxt", toastTxt);
}

void WorldToastPanel::Show(std::string content) {
    toastTxt->SetText(std::move(content));
    Object& text = toastTxt->GetObject();
    // An earlier hop still running would move the text too, and its completion could despawn the
    // panel early.
    Tweens::Kill(text);
    text.SetLocalPosition(Vec3(0));
    Tweens::LocalJump(text, UP * RISE, JUMP_POWER, 1, SECONDS).OnComplete([this] { Pool::Despawn(GetObject()); });
}

}  // namespace vx

/*
 * Runs timed routines that move the light's strength and the sky's alpha in opposite directions,
 * with the step functions of SkillFormulas. Each step reads the material's colour into bytes,
 * changes only the alpha and writes the colour back, so other changes to the sky's colour between
 * steps are kept.
 */
#include "battle/skills/SkillLightEffect.h"

#include "battle/skills/SkillFormulas.h"
#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace vx {

VX_REGISTER(SkillLightEffect);

namespace {

constexpr float STEP_SECONDS = 0.01f;

}  // namespace

void SkillLightEffect::Describe(Fields& f) {
    f.Add("lightRange", lightRange);
    f.Add("intensity", intensity);
    f.Require("skyDark", skyDark);
}

void SkillLightEffect::StartLightEffect() {
    StartRoutine(IEDarken());
}

void SkillLightEffect::EndLightEffect() {
    StartRoutine(IERestore());
}

Color* SkillLightEffect::SkyColor() const {
    // Without a sky or a first material the colour work is skipped, while intensity still moves
    // and the routines still end.
    if (!skyDark || skyDark->materials.empty() || !skyDark->materials[0]) return nullptr;
    return &skyDark->materials[0]->color;
}

void SkillLightEffect::ReadColor() {
    if (const Color* color = SkyColor()) {
        col = {SkillFormulas::ColorByte(color->r), SkillFormulas::ColorByte(color->g),
               SkillFormulas::ColorByte(color->b), SkillFormulas::ColorByte(color->a)};
    }
}

void SkillLightEffect::WriteColor() const {
    if (Color* color = SkyColor()) *color = Color(col[0] / 255.0f, col[1] / 255.0f, col[2] / 255.0f, col[3] / 255.0f);
}

void SkillLightEffect::Step(SkillFormulas::LightStep (*step)(SkillFormulas::LightStep)) {
    ReadColor();
    const SkillFormulas::LightStep next = step({intensity, col[3]});
    intensity = next.intensity;
    col[3] = static_cast<std::uint8_t>(next.alpha);
    WriteColor();
}

Routine SkillLightEffect::IEDarken() {
    while (intensity > lightRange) {
        Step(SkillFormulas::DarkenStep);
        co_await Seconds(STEP_SECONDS);
    }
    // The last step can overshoot, so the limit is set exactly. From 1 to 0.4 takes about 20
    // steps, which raise alpha by about 80.
    intensity = lightRange;
}

Routine SkillLightEffect::IERestore() {
    while (intensity < 1) {
        Step(SkillFormulas::RestoreStep);
        co_await Seconds(STEP_SECONDS);
    }
    // From alpha 80, falls of 6 reach 0 in 14 steps, before the light is back at 1.
    intensity = 1;
    col[3] = 0;
    WriteColor();
}

}  // namespace vx

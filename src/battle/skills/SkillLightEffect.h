#pragma once

#include <array>
#include <cstdint>

#include "battle/skills/SkillFormulas.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vx {

class MeshRenderer;

/// Dims the light step by step while a dark sky fades in, and brings both back.
class SkillLightEffect : public Component {
public:
    /// The intensity at which dimming stops.
    float lightRange = 0.4f;
    /// The strength of the light, 1 when undimmed.
    float intensity = 1;
    Ref<MeshRenderer> skyDark;
    /// The sky's colour as bytes, as last converted.
    std::array<std::uint8_t, 4> col{};

    void Describe(Fields& f) override;

    void StartLightEffect();
    void EndLightEffect();

private:
    Color* SkyColor() const;
    void ReadColor();
    void WriteColor() const;
    /// Reads the sky's colour into `col`, moves the light and the alpha one step and writes the colour back.
    void Step(SkillFormulas::LightStep (*step)(SkillFormulas::LightStep));
    Routine IEDarken();
    Routine IERestore();
};

}  // namespace vx

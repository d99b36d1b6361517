/*
 * Runs the light effect over time against a sky whose material the test can read. The fixture
 * keeps a pointer to the material it gives the renderer, and the effect writes its colour there.
 */
#include "battle/skills/SkillLightEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

class SkillLightEffectTest : public EngineTest {
protected:
    SkillLightEffectTest() : light(Spawn("{}").Add<SkillLightEffect>()) {
        MeshRenderer& sky = light.GetObject().Add<MeshRenderer>();
        sky.materials.emplace_back(material);
        light.skyDark = &sky;
    }

    std::shared_ptr<Material> material = std::make_shared<Material>();
    SkillLightEffect& light;
};

TEST_F(SkillLightEffectTest, TheLightDimsToItsRangeWhileTheSkyDarkensAndComesBackFully) {
    material->color = Color(0.2f, 0.3f, 0.5f, 0);
    light.StartLightEffect();
    RunFor(0.055);
    EXPECT_LT(light.intensity, 1);
    EXPECT_GT(light.intensity, 0.4f);
    RunFor(1);
    // 21 steps of 0.03 would end near 0.37, so the light settles on its range instead of passing
    // it.
    EXPECT_EQ(light.intensity, 0.4f);
    // Four more for each of the 21 steps.
    EXPECT_EQ(light.col[3], 84);
    // 0.3 of 255 is 76.5, which rounds to the even 76.
    EXPECT_EQ(material->color, Color(51 / 255.0f, 76 / 255.0f, 128 / 255.0f, 84 / 255.0f));

    light.EndLightEffect();
    RunFor(1);
    EXPECT_EQ(light.intensity, 1);
    // 21 steps of 6 would take 126 from 84, so the alpha is held at 0.
    EXPECT_EQ(light.col[3], 0);
    EXPECT_EQ(material->color.a, 0);
}

}  // namespace
}  // namespace vx

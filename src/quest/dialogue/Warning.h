#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "world/npc/CharacterSign.h"

namespace vx {

class SpriteRenderer;
class Texture;

/// The sign over a character's head that tells the player it has been noticed.
class Warning : public Component {
public:
    /// By sign.
    std::vector<Asset<Texture>> textures;
    int signTexIndex = 0;
    Ref<SpriteRenderer> m_Renderer;

    void Describe(Fields& f) override;
    void SetCharacterSign(CharacterSign characterSign);

private:
    void OnCreate() override;
};

}  // namespace vx

/*
 * Puts the sprite that matches a character's sign on the renderer found among its children.
 */
#include "quest/dialogue/Warning.h"

#include "engine/fields/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace vx {

VX_REGISTER(Warning);

void Warning::Describe(Fields& f) {
    f.Add("textures", textures);
}

void Warning::OnCreate() {
    if (!m_Renderer) m_Renderer = GetObject().GetInChildren<SpriteRenderer>();
}

void Warning::SetCharacterSign(CharacterSign characterSign) {
    // Fixes the order of `textures`: special gift at 1, gym owner at 2, every other sign at 0. If
    // the list is too short, the sprite stays as it was.
    signTexIndex = characterSign == CharacterSign::GymOwner ? 2 : characterSign == CharacterSign::SpecialGift ? 1 : 0;
    if (!m_Renderer) m_Renderer = GetObject().GetInChildren<SpriteRenderer>();
    if (m_Renderer && signTexIndex < static_cast<int>(textures.size())) m_Renderer->sprite = textures[signTexIndex];
}

}  // namespace vx

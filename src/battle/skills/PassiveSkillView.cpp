#include "battle/skills/PassiveSkillView.h"

#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "core/services/FontHandler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/text/Label.h"

namespace vx {

void ShowPassiveSkill(const UserMonsterPassiveSkillDataRuntime* passive, Label& name, Label& description,
                      Image& mainIcon, Image& subIcon) {
    name.SetFont(FontHandler::GetFontAsset(true));
    description.SetFont(FontHandler::GetFontAsset(true));
    name.SetText(passive ? passive->nameKey.Text() : "");
    description.SetText(passive ? passive->desKey.Text() : "");
    for (const auto& [icon, sprite] : {std::pair{&mainIcon, passive ? &passive->mainIcon : nullptr},
                                       std::pair{&subIcon, passive ? &passive->subIcon : nullptr}}) {
        const bool shown = sprite && *sprite;
        icon->SetActive(shown);
        if (shown) icon->SetSprite(*sprite);
    }
}

}  // namespace vx

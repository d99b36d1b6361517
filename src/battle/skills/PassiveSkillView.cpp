/*
 * Puts passive skills before the player, either as labels and icons on a screen or as a message in
 * the battle log. The screen part accepts a missing passive, whereas the message part needs an id
 * that the skill database knows.
 */
#include "battle/skills/PassiveSkillView.h"

#include "battle/skills/NewSkillDataSO.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "core/services/FontHandler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/text/Label.h"
#include "quest/dialogue/BattleBarkUI.h"

namespace vx {

void ShowPassiveSkill(const UserMonsterPassiveSkillDataRuntime* passive, Label& name, Label& description,
                      Image& mainIcon, Image& subIcon) {
    name.SetFont(FontHandler::GetFontAsset(true));
    description.SetFont(FontHandler::GetFontAsset(true));
    name.SetText(passive ? passive->nameKey.Text() : "");
    description.SetText(passive ? passive->desKey.Text() : "");
    for (const auto& [icon, sprite] : {std::pair{&mainIcon, passive ? &passive->mainIcon : nullptr},
                                       std::pair{&subIcon, passive ? &passive->subIcon : nullptr}}) {
        // False both without a passive and when the passive has no sprite for this icon.
        const bool shown = sprite && *sprite;
        icon->SetActive(shown);
        // A hidden icon keeps its former sprite.
        if (shown) icon->SetSprite(*sprite);
    }
}

void SayPassiveEntry(int id, const std::vector<std::string>& names) {
    // Passes on the text's key, not the text itself; GetPassive throws for an unknown id.
    BattleBarkUI::Show(NewSkillDataSO::Get().GetPassive(id).skillDesKey.key, names);
}

}  // namespace vx

#pragma once

#include <string>
#include <vector>

namespace vx {

class Image;
class Label;
class UserMonsterPassiveSkillDataRuntime;

/// Shows a creature's passive skill on a screen: its name and description in the bold font, and each of its two icons
/// where it has one. Without a passive the labels are empty and the icons hidden.
void ShowPassiveSkill(const UserMonsterPassiveSkillDataRuntime* passive, Label& name, Label& description,
                      Image& mainIcon, Image& subIcon);

/// Posts the battle log's message of passive entry `id`, with `names` as its placeholders.
void SayPassiveEntry(int id, const std::vector<std::string>& names);

}  // namespace vx

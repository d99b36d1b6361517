#pragma once

namespace vx {

class Image;
class Label;
class UserMonsterPassiveSkillDataRuntime;

/// Shows a creature's passive skill on a screen: its name and description in the bold font, and each of its two icons
/// where it has one. Without a passive the labels are empty and the icons hidden.
void ShowPassiveSkill(const UserMonsterPassiveSkillDataRuntime* passive, Label& name, Label& description,
                      Image& mainIcon, Image& subIcon);

}  // namespace vx

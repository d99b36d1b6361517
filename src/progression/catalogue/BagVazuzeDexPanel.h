#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/MonsterDataConfig.h"
#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;
class SkillButtonUI;
class SkillPopup;
class TextureView;

/// The catalogue's page of one species at one stage: its name and number, the description of that stage, its model
/// on the preview stage, its two skills and its passive.
class BagVazuzeDexPanel : public Component {
public:
    Ref<TextureView> rawImage;
    Ref<Label> nameTxt;
    Ref<Label> desTxt;
    MonsterDataConfig rawData;
    int id = 0;
    int level = 0;
    Ref<Label> passiveName;
    Ref<Label> passiveDes;
    Ref<Image> passiveMainIcon;
    Ref<Image> passiveSubIcon;
    Ref<SkillPopup> skillPopup;
    std::vector<Ref<SkillButtonUI>> skillsButtonUI;
    std::array<int, 2> skillID{};

    void Describe(Fields& f) override;
    void Validate() const override;

    void Init(int monsterID, int stage);

    /// The piece of a description for a stage. Texts are written with one "@"-separated piece for each stage; where
    /// pieces are missing, as in the stand-in for an unknown text, the last one there is serves.
    static std::string DescriptionPiece(std::string_view text, int stage);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx

#pragma once

#include <array>

#include "world/creation/StageSlot.h"

namespace vx {

/// As saved and reported.
enum class Gender { None = -1, Male, Female };

/// The first of a gender's three outfits, and its default.
constexpr int FirstOutfitOf(Gender gender) {
    return gender == Gender::Female ? 6 : 3;
}
constexpr Gender GenderOfOutfit(int outfit) {
    return outfit >= FirstOutfitOf(Gender::Female) ? Gender::Female : Gender::Male;
}

/// The 3D stage of the character creator. Its object turns to bring the chosen gender to the front.
class CustomizeView : public Component {
public:
    /// The two discs of a stand. The full one marks where its body stands.
    struct Shadow {
        Ref<Object> fullsd;
        Ref<Object> botsd;

        void Describe(Fields& f);
        /// Both also size the body that stands on it, when given.
        void Select(Object* target) const { Set(true, target); }
        void Deselect(Object* target) const { Set(false, target); }
        void Set(bool isSelected, Object* target) const;
    };

    Ref<Object> cameraView;
    /// The stands under the two models. A stand's label is child 1 of child 0 of child 0.
    Ref<Object> malePanel;
    Ref<Object> femalePanel;
    Shadow maleShadow;
    Shadow femaleShadow;
    Shadow firePos;
    Shadow waterPos;
    Shadow grassPos;
    Ref<Object> monsterPanel;
    /// Carries the three creature stands.
    Ref<Object> monsterRoot;
    /// Its Euler angles with fire, grass or water in front.
    std::array<Vec3, 3> rots{};

    void Describe(Fields& f) override;

    /// Puts both default models on the stage.
    void Show();
    void MoveToGenderPanel(Gender gender);
    void SelectGender(Gender gender);
    /// Shows one gender alone, in the middle.
    void MoveToSelectionPanel(Gender gender, float seconds);
    void ChangedPlayer(int outfit, Gender gender);
    void SetSkinColor(int colorId);
    void HidePlayer(Gender gender);
    void ShowPlayer(Gender gender);
    void DespawnPlayer();

    /// The one creature beside the player: with `update` at its own spot, else where that gender's model stands.
    void SpawnMonster(int species, bool update, Gender gender);
    void DespawnMonster() { _monster.Clear(); }
    void SpawnAllMonster(int fireID, int waterID, int grassID);
    void DespawnAllMonster();
    void SelectFire() { SelectStarter(FIRE, rots[0]); }
    void SelectWater() { SelectStarter(WATER, rots[2]); }
    void SelectGrass() { SelectStarter(GRASS, rots[1]); }

private:
    enum Starter { FIRE, WATER, GRASS, STARTER_COUNT };

    void OnUpdate() override;
    StageSlot& ModelOf(Gender gender) { return gender == Gender::Male ? _male : _female; }
    Object& PanelOf(Gender gender) const { return gender == Gender::Male ? *malePanel : *femalePanel; }
    Object& LabelOf(Gender gender) const { return PanelOf(gender).Child(0).Child(0).Child(1); }
    const Shadow& StandOf(int starter) const {
        return starter == FIRE ? firePos : starter == WATER ? waterPos : grassPos;
    }
    Object& ShowOutfit(int outfit, Gender gender);
    Object& ShowCreature(StageSlot& slot, int species, const Vec3& position, const Vec3& forward);
    void SelectStarter(Starter chosen, const Vec3& turntableAngles);

    StageSlot _male;
    StageSlot _female;
    StageSlot _monster;
    std::array<StageSlot, STARTER_COUNT> _monsters;
    Vec3 _monsterPos{0};
    Vec3 _monsterFwd{0};
};

}  // namespace vx

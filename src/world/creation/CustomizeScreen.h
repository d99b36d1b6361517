#pragma once

#include "core/data/NameDataConfig.h"
#include "world/creation/CustomizeView.h"

namespace vx {

class Image;
class TextField;
class TextureView;

/// The four steps in which a new player picks a gender, a look, a starter and a name.
class CustomizeScreen : public Component {
public:
    static constexpr int FIRE_MONSTER_ID = 10;
    static constexpr int WATER_MONSTER_ID = 16;
    static constexpr int GRASS_MONSTER_ID = 2;
    static constexpr int OUTFIT_COUNT = 3;

    enum Step { GENDER, LOOK, STARTER, NAME, STEP_COUNT };

    /// Back, Next and Play.
    std::array<Ref<Object>, 3> btns;
    std::array<Ref<Object>, STEP_COUNT> steps;
    Ref<Object> genderPanel;
    Ref<Object> playerChoosePanel;
    Ref<Object> monsterChoosePanel;
    Ref<Object> namePanel;
    /// The highlights: male and female; each skin colour; each outfit; water, fire and grass.
    std::array<Ref<Object>, 2> genderSelections;
    std::vector<Ref<Object>> colorSelections;
    std::array<Ref<Object>, OUTFIT_COUNT> playerSelections;
    std::array<Ref<Object>, 3> monsterSelections;
    std::array<Ref<Image>, OUTFIT_COUNT> playerIcons;
    Ref<TextField> nameInput;
    Ref<TextureView> rawImage;
    Ref<CustomizeView> customizeView;

    /// The choices so far.
    int currentStep = GENDER;
    Gender currentGender = Gender::None;
    int currentSkin = 0;
    int currentColor = 0;
    std::string currentName;
    int currentMonster = FIRE_MONSTER_ID;

    void Describe(Fields& f) override;
    void Validate() const override;

    void Init(const Action& onStartCustomize, Action onCompleteCustomize);
    /// For the caller, after Play. The stage's models stay until it despawns them.
    void CompleteCustomize();

    void OnClick_Male() { ChooseGender(Gender::Male); }
    void OnClick_Female() { ChooseGender(Gender::Female); }
    /// Counted within the gender's outfits.
    void OnClick_SelectPlayer(int id);
    void OnSelect_Color(int id);
    void OnSelect_Fire() { SelectMonster(FIRE_MONSTER_ID); }
    void OnSelect_Water() { SelectMonster(WATER_MONSTER_ID); }
    void OnSelect_Grass() { SelectMonster(GRASS_MONSTER_ID); }
    void OnClick_RandomName();
    void OnNameChanged(const std::string& text);
    void OnClick_Next();
    void OnClick_Back();
    void OnClick_Play() { Call(_onCompleteCustomize); }

private:
    void OnCreate() override;
    void ShowStep(int step);
    void ShowGenderStep();
    void ShowLookStep();
    void ShowStarterStep();
    void ShowNameStep();
    void ShowButtons(bool back, bool next, bool play);
    void ChooseGender(Gender gender);
    void SelectMonster(int species);
    void WearOutfit(int outfit);
    void RefreshOutfits();
    /// Empty when the list has none for the gender.
    std::string RandomName() const;

    std::vector<NameDataConfig> _listName;
    Action _onCompleteCustomize;
};

}  // namespace vx

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace vx {

class BackgroundImage;
class BackgroundThumb;
class BallImage;
class BallThumb;
class Label;
class ThemeThumb;
class TubeImage;
class TubeThumb;

/// The theme screen: a grid each of ball, tube and background themes, their locks and the mark of the one in use, the
/// purchase of a ball theme or background with theme gold, and the tube theme that the finish panel gives away.
class ThemeManager : public Component {
public:
    static inline const std::string DEFAULT_BALL = "DF";
    static inline const std::string DEFAULT_TUBE = "DF";
    static inline const std::string DEFAULT_BG = "DF";
    static constexpr int BALL_PRICE = 300;
    static constexpr int BG_PRICE = 1000;

    std::vector<Ref<BallImage>> listBalls;
    std::vector<Ref<TubeImage>> listTubes;
    std::vector<Ref<BackgroundImage>> listBGs;
    Template<BallThumb> prefabBallThumb;
    Template<TubeThumb> prefabTubeThumb;
    Template<BackgroundThumb> prefabBGThumb;
    Ref<Object> nonBuy;
    Ref<Object> canBuy;
    Ref<Label> buyPrice;
    std::vector<Ref<BallThumb>> listBallThumb;
    std::vector<Ref<TubeThumb>> listTubeThumb;
    std::vector<Ref<BackgroundThumb>> listBGThumb;
    bool ballLoaded = false;
    bool tubeLoaded = false;
    bool bgLoaded = false;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// The saved theme of each kind, or the default one when no theme has the saved id.
    BallImage* getCurrentBallImage() const;
    TubeImage* getCurrentTubeImage() const;
    BackgroundImage* getCurrentBGImage() const;
    BallImage* getBallTheme(const std::string& id) const;
    TubeImage* getTubeTheme(const std::string& id) const;
    BackgroundImage* getBGTheme(const std::string& id) const;
    static bool isBallUnlocked(const std::string& id);
    static bool isTubeUnlocked(const std::string& id);
    static bool isBGUnlocked(const std::string& id);
    void doUnlockBall(const std::string& id);
    void doUnlockTube(const std::string& id);
    void doUnlockBG(const std::string& id);
    void chooseBall(const std::string& id);
    void chooseTube(const std::string& id);
    void chooseBG(const std::string& id);
    void clickBall();
    void clickTube();
    void clickBg();
    void clickBuy();
    bool canGetReward() const;
    ThemeThumb* getReward();
    void updateGold();
    void loadBallList();
    void loadTubeList();
    void loadBGList();

private:
    enum class Tab { Ball, Tube, Background };

    void OnStart() override;
    void OnEnable() override;
    void ShowTab(Tab tab);
    Object* Grid(std::string_view scrollView) const;
    /// Builds one cell for each theme of a kind under its grid, with its lock and the mark of the theme in use.
    template <class Theme, class Cell>
    void FillGrid(Object* grid, const std::vector<Ref<Theme>>& themes, Template<Cell>& prefab, const Theme* current,
                  bool (*isUnlocked)(const std::string&), std::vector<Ref<Cell>>& cells);
    /// Unlocks one of the locked themes of a kind at random for theme gold, and shows it in the claim popup.
    template <class Theme, class Cell>
    void BuyOne(const std::vector<Ref<Theme>>& themes, Template<Cell>& prefab, bool (*isUnlocked)(const std::string&),
                void (ThemeManager::*unlock)(const std::string&), int price);

    Tab _tab = Tab::Ball;
};

}  // namespace vx

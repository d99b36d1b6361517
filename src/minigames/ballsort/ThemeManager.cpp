/*
 * Runs the puzzle's theme shop: which ball, tube and background themes are unlocked, which are in
 * use, and how new ones are gained. Unlock flags and the current ids live in the platform
 * settings, and the thumbnail cells mirror them, so a change writes the setting and updates any
 * cells that exist. Starting fills the three grids and opens the ball tab. Balls and backgrounds
 * are bought with gold as a random draw, while tubes come from getReward.
 */
#include "minigames/ballsort/ThemeManager.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/text/Label.h"
#include "minigames/ballsort/BackgroundImage.h"
#include "minigames/ballsort/BackgroundThumb.h"
#include "minigames/ballsort/BallImage.h"
#include "minigames/ballsort/BallThumb.h"
#include "minigames/ballsort/BoardManager.h"
#include "minigames/ballsort/TubeImage.h"
#include "minigames/ballsort/TubeThumb.h"
#include "minigames/ballsort/UIController.h"
#include "platform/Platform.h"

namespace vx {

namespace {

constexpr int COLUMNS = 2;

SettingsStore& Settings() {
    return Platform::Get().settings;
}

// Skips empty entries and returns the first match, or null when no theme has the id.
template <class Theme>
Theme* FindTheme(const std::vector<Ref<Theme>>& list, const std::string& id) {
    for (const Ref<Theme>& theme : list) {
        if (theme && theme->id == id) return theme.Get();
    }
    return nullptr;
}

// The "DF" theme counts as unlocked without a stored flag. The prefix keeps the kinds apart: ball
// "3" is stored under "Ball_3" and tube "3" under "Tube_3".
bool IsUnlocked(std::string_view prefix, const std::string& id) {
    return id == "DF" || Settings().GetInt(fmt::format("{}{}", prefix, id), 0) == 1;
}

void Unlock(std::string_view prefix, const std::string& id) {
    Settings().SetInt(fmt::format("{}{}", prefix, id), 1);
    // Saved at once, so the unlock does not wait for some later save.
    Settings().Save();
}

void SaveCurrent(std::string_view key, const std::string& id) {
    Settings().SetString(key, id);
    Settings().Save();
}

// Visits each cell, so the mark is taken off the former choice in the same pass that sets the new
// one.
template <class Cell>
void MarkOnly(const std::vector<Ref<Cell>>& cells, const std::string& id) {
    for (const Ref<Cell>& cell : cells) {
        if (cell) cell->doChoose(cell->id == id);
    }
}

// Before the grid is filled there are no cells and this does nothing; FillGrid then reads the
// stored flag itself.
template <class Cell>
void UnlockCells(const std::vector<Ref<Cell>>& cells, const std::string& id) {
    for (const Ref<Cell>& cell : cells) {
        if (cell && cell->id == id) cell->doLock(false);
    }
}

}  // namespace

VX_REGISTER(ThemeManager);

void ThemeManager::Describe(Fields& f) {
    f.Require("listBalls", listBalls);
    f.Require("listTubes", listTubes);
    f.Require("listBGs", listBGs);
    f.Require("prefabBallThumb", prefabBallThumb);
    f.Require("prefabTubeThumb", prefabTubeThumb);
    f.Require("prefabBGThumb", prefabBGThumb);
    f.Require("nonBuy", nonBuy);
    f.Require("canBuy", canBuy);
    f.Require("buyPrice", buyPrice);
    f.Operation("clickBall", this, &ThemeManager::clickBall);
    f.Operation("clickTube", this, &ThemeManager::clickTube);
    f.Operation("clickBg", this, &ThemeManager::clickBg);
    f.Operation("clickBuy", this, &ThemeManager::clickBuy);
}

// The getCurrent methods return these defaults when a saved id matches no theme, so they depend on
// this check for a result that isn't null.
void ThemeManager::Validate() const {
    // A board needs a theme of each kind to fall back on.
    Expect(FindTheme(listBalls, DEFAULT_BALL) != nullptr, "no ball theme \"{}\"", DEFAULT_BALL);
    Expect(FindTheme(listTubes, DEFAULT_TUBE) != nullptr, "no tube theme \"{}\"", DEFAULT_TUBE);
    Expect(FindTheme(listBGs, DEFAULT_BG) != nullptr, "no background \"{}\"", DEFAULT_BG);
}

void ThemeManager::OnStart() {
    loadBallList();
    loadTubeList();
    loadBGList();
    clickBall();
}

// Gold can change while the shop is closed, so the amount is read again at each opening.
void ThemeManager::OnEnable() {
    updateGold();
}

// Falls back twice: to the default id when nothing is saved, and to the default theme when the
// saved id is no longer in the list.
BallImage* ThemeManager::getCurrentBallImage() const {
    BallImage* theme = getBallTheme(Settings().GetString("currentBall", DEFAULT_BALL));
    return theme ? theme : getBallTheme(DEFAULT_BALL);
}

TubeImage* ThemeManager::getCurrentTubeImage() const {
    TubeImage* theme = getTubeTheme(Settings().GetString("currentTube", DEFAULT_TUBE));
    return theme ? theme : getTubeTheme(DEFAULT_TUBE);
}

BackgroundImage* ThemeManager::getCurrentBGImage() const {
    BackgroundImage* theme = getBGTheme(Settings().GetString("currentBG", DEFAULT_BG));
    return theme ? theme : getBGTheme(DEFAULT_BG);
}

BallImage* ThemeManager::getBallTheme(const std::string& id) const {
    return FindTheme(listBalls, id);
}

TubeImage* ThemeManager::getTubeTheme(const std::string& id) const {
    return FindTheme(listTubes, id);
}

BackgroundImage* ThemeManager::getBGTheme(const std::string& id) const {
    return FindTheme(listBGs, id);
}

bool ThemeManager::isBallUnlocked(const std::string& id) {
    return IsUnlocked("Ball_", id);
}

bool ThemeManager::isTubeUnlocked(const std::string& id) {
    return IsUnlocked("Tube_", id);
}

bool ThemeManager::isBGUnlocked(const std::string& id) {
    return IsUnlocked("BG_", id);
}

// Stores the flag first, then opens the lock on the matching cell, if there is one.
void ThemeManager::doUnlockBall(const std::string& id) {
    Unlock("Ball_", id);
    UnlockCells(listBallThumb, id);
}

void ThemeManager::doUnlockTube(const std::string& id) {
    Unlock("Tube_", id);
    UnlockCells(listTubeThumb, id);
}

void ThemeManager::doUnlockBG(const std::string& id) {
    Unlock("BG_", id);
    UnlockCells(listBGThumb, id);
}

// Applies the theme to the board, moves the mark and saves the id. An id that isn't in the list
// changes nothing, so the saved choice stays valid.
void ThemeManager::chooseBall(const std::string& id) {
    Log::Info("ChooseBall {}", id);
    for (std::size_t i = 0; i < listBalls.size(); ++i) {
        if (!listBalls[i] || listBalls[i]->id != id) continue;
        Log::Info("ChooseBall at index {}", i);
        // The shop can work without a board; the saved id still records the choice.
        if (BoardManager::INSTANCE) BoardManager::INSTANCE->setBallTheme(*listBalls[i]);
        if (ballLoaded) MarkOnly(listBallThumb, id);
        SaveCurrent("currentBall", id);
        return;
    }
}

void ThemeManager::chooseTube(const std::string& id) {
    Log::Info("ChooseTube {}", id);
    for (std::size_t i = 0; i < listTubes.size(); ++i) {
        if (!listTubes[i] || listTubes[i]->id != id) continue;
        if (BoardManager::INSTANCE) BoardManager::INSTANCE->setTubeTheme(*listTubes[i]);
        if (tubeLoaded) MarkOnly(listTubeThumb, id);
        SaveCurrent("currentTube", id);
        return;
    }
}

// The background is applied through UIController, where balls and tubes go to BoardManager.
void ThemeManager::chooseBG(const std::string& id) {
    Log::Info("ChooseBG {}", id);
    BackgroundImage* background = getBGTheme(id);
    if (!background) return;
    if (bgLoaded) MarkOnly(listBGThumb, id);
    if (UIController::INSTANCE) UIController::INSTANCE->setBackground(background->sprite);
    SaveCurrent("currentBG", id);
}

Object* ThemeManager::Grid(std::string_view scrollView) const {
    return GetObject().Find(fmt::format("{}/Viewport/Content", scrollView));
}

// Makes one cell per theme, in list order, and adds it to cells, which MarkOnly and UnlockCells
// later search by id. It appends without clearing, so each grid must be filled only once; the
// loaded flags see to that.
template <class Theme, class Cell>
void ThemeManager::FillGrid(Object* grid, const std::vector<Ref<Theme>>& themes, Template<Cell>& prefab,
                            const Theme* current, bool (*isUnlocked)(const std::string&),
                            std::vector<Ref<Cell>>& cells) {
    // Without a grid no cells are made, and the later passes over the empty list do nothing.
    if (!grid) return;
    // Two cells a row, and the grid as tall as its rows.
    const int rows = (static_cast<int>(themes.size()) + COLUMNS - 1) / COLUMNS;
    // Five themes need (5 + 2 - 1) / 2 = 3 rows. With a pitch of 200 and padding of 10 above and
    // below, the height is 3 * 200 + 20 = 620. A grid without a layout keeps its height.
    if (const GridLayout* layout = grid->Get<GridLayout>()) {
        const float pitch = layout->cellSize.y + layout->spacing.y;
        RectTransform::Of(*grid).SetHeight(pitch * rows + layout->padding.top + layout->padding.bottom);
    }
    for (const Ref<Theme>& theme : themes) {
        Cell& cell = prefab.Instantiate(grid);
        // The manager is set before the calls on the cell below.
        cell.manager = this;
        cell.GetObject().name = theme->id;
        cell.showThumb(*theme);
        cell.doLock(!isUnlocked(theme->id));
        // The theme in use is marked, which is the default one when the saved id names none.
        cell.doChoose(current && theme->id == current->id);
        cells.emplace_back(cell);
    }
}

void ThemeManager::loadBallList() {
    if (ballLoaded) return;
    // Set even if the grid isn't found, so a missing scroll view is not looked for again.
    ballLoaded = true;
    FillGrid(Grid("ScrollViewBall"), listBalls, prefabBallThumb, getCurrentBallImage(), isBallUnlocked, listBallThumb);
}

void ThemeManager::loadTubeList() {
    if (tubeLoaded) return;
    tubeLoaded = true;
    FillGrid(Grid("ScrollViewTube"), listTubes, prefabTubeThumb, getCurrentTubeImage(), isTubeUnlocked, listTubeThumb);
}

void ThemeManager::loadBGList() {
    if (bgLoaded) return;
    bgLoaded = true;
    FillGrid(Grid("ScrollViewBG"), listBGs, prefabBGThumb, getCurrentBGImage(), isBGUnlocked, listBGThumb);
}

// Remembers the tab for clickBuy, then updates the title, the visible list and the buying area.
// Title and views that aren't found are skipped.
void ThemeManager::ShowTab(Tab tab) {
    _tab = tab;
    // Indexed by the tab's number, as is the views array below, so both must keep the order of
    // Tab: ball, tube, background.
    const char* names[] = {"BALL", "TUBE", "BACKGROUND"};
    if (Object* title = GetObject().Find("TopBar/TabName")) {
        if (Label* label = title->GetInChildren<Label>()) label->SetText(names[static_cast<int>(tab)]);
    }
    const char* views[] = {"ScrollViewBall", "ScrollViewTube", "ScrollViewBG"};
    for (int i = 0; i < 3; ++i) {
        if (Object* view = GetObject().Find(views[i])) view->SetActive(i == static_cast<int>(tab));
    }
    // Tubes have no gold price, so their tab shows nonBuy in place of the price and buy button.
    canBuy->SetActive(tab != Tab::Tube);
    nonBuy->SetActive(tab == Tab::Tube);
    if (tab != Tab::Tube) buyPrice->SetText(std::to_string(tab == Tab::Ball ? BALL_PRICE : BG_PRICE));
}

void ThemeManager::clickBall() {
    ShowTab(Tab::Ball);
}

void ThemeManager::clickTube() {
    ShowTab(Tab::Tube);
}

void ThemeManager::clickBg() {
    ShowTab(Tab::Background);
}

void ThemeManager::updateGold() {
    if (Object* coin = GetObject().Find("Coin/Text")) {
        if (Label* label = coin->GetInChildren<Label>()) label->SetText(std::to_string(UIController::getGold()));
    }
}

// Draws one locked theme at random, unlocks it, shows it as a claim and takes the price. The
// unlock method comes in as a member pointer, so balls and backgrounds share these steps while
// each writes its own flag.
template <class Theme, class Cell>
void ThemeManager::BuyOne(const std::vector<Ref<Theme>>& themes, Template<Cell>& prefab,
                          bool (*isUnlocked)(const std::string&), void (ThemeManager::*unlock)(const std::string&),
                          int price) {
    // Both early returns come before any change, so too little gold or nothing left to win costs
    // nothing. Gold equal to the price is enough.
    if (UIController::getGold() < price) return;
    std::vector<Theme*> locked;
    for (const Ref<Theme>& theme : themes) {
        if (!isUnlocked(theme->id)) locked.push_back(theme.Get());
    }
    if (locked.empty()) return;
    // The upper bound has to be exclusive: with 3 locked themes the valid indexes are 0 to 2. The
    // list is never empty here.
    Theme& drawn = *locked[Random::Shared().Range(0, static_cast<int>(locked.size()))];
    (this->*unlock)(drawn.id);
    // A separate cell for the claim, placed under this object and not added to the grid's list, so
    // MarkOnly and UnlockCells don't touch it.
    Cell& cell = prefab.Instantiate(&GetObject());
    cell.manager = this;
    cell.showThumb(drawn);
    cell.doLock(false);
    cell.doChoose(true);
    if (UIController::INSTANCE) UIController::INSTANCE->showClaim(cell);
    UIController::minusGold(price);
    // Has to follow minusGold, or the label would still show the old amount.
    updateGold();
}

// At most one branch runs, since buying leaves the tab alone; on the tube tab neither does.
void ThemeManager::clickBuy() {
    if (_tab == Tab::Ball) BuyOne(listBalls, prefabBallThumb, isBallUnlocked, &ThemeManager::doUnlockBall, BALL_PRICE);
    if (_tab == Tab::Background) BuyOne(listBGs, prefabBGThumb, isBGUnlocked, &ThemeManager::doUnlockBG, BG_PRICE);
}

// True while at least one tube is locked, the same test by which getReward picks, so a true answer
// means getReward has a tube to give.
bool ThemeManager::canGetReward() const {
    for (const Ref<TubeImage>& theme : listTubes) {
        if (!isTubeUnlocked(theme->id)) return true;
    }
    return false;
}

// Gives the first locked tube in list order, not a random one, so the order of listTubes is the
// order of rewards. Returns null once all are unlocked.
ThemeThumb* ThemeManager::getReward() {
    for (const Ref<TubeImage>& theme : listTubes) {
        if (isTubeUnlocked(theme->id)) continue;
        TubeThumb& cell = prefabTubeThumb.Instantiate(&GetObject());
        cell.manager = this;
        cell.GetObject().name = theme->id;
        cell.showThumb(*theme);
        cell.doLock(false);
        cell.doChoose(true);
        // Unlocked before the cell is returned, so the next call moves on to the following locked
        // tube.
        doUnlockTube(theme->id);
        Log::Info("getReward Tube {}", theme->id);
        return &cell;
    }
    return nullptr;
}

}  // namespace vx

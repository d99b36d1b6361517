/*
 * Opens one screen, popup, context button or pointer on demand, without playing the story up to
 * it. The first word picks the kind, and that kind's branch then reads its own arguments in turn,
 * so their order matters.
 */
#include "drive/Commands.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/fields/Codec.h"
#include "shop/offers/UserOfferPopupGroup.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "ui/panels/RatePopup.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx::drive {
namespace {

GuiManager& Gui() {
    // Fails with a message instead of dereferencing null when the command comes before the
    // gameplay scene is up.
    Expect(GuiManager::Instance() && GuiManager::Instance()->homeScreen, "the gameplay scene is not up");
    return *GuiManager::Instance();
}

int Integer(Arguments& arguments) {
    // Rounds to the nearest whole number instead of cutting off the fraction: 2.9 gives 3.
    return RoundToInt(arguments.Number());
}

template <class E>
E Member(const std::string& name) {
    // Decodes the name as a JSON string, so that no second table of enumerator names has to be
    // kept here.
    return FromJson<E>(Json(name), {.strict = true});
}

/// Entries are "KIND ID AMOUNT", where the kind is a BagAssetType or "Monster".
std::vector<CollectRewardPopup::Item> Entries(Arguments& arguments) {
    std::vector<CollectRewardPopup::Item> entries;
    while (!arguments.IsEmpty()) {
        const std::string kind = arguments.Word();
        // Braces evaluate left to right, so the ID is read before the amount: "Monster 14 2" gives
        // data0 14 and data1 2.
        entries.push_back({.isMonster = kind == "Monster", .data0 = Integer(arguments), .data1 = Integer(arguments)});
        if (kind != "Monster") entries.back().bagAssetType = Member<BagAssetType>(kind);
    }
    return entries;
}

void ShowContextButton(const std::string& name) {
    const auto buttons = Gui().homeScreen->mainPanel->GetAllInChildren<Button>();
    const auto found = std::ranges::find(buttons, name, [](const Button* button) { return button->GetObject().name; });
    Expect(found != buttons.end(), "there is no context button '{}'", name);
    (*found)->SetActive(true);
}

void PointAt(const std::string& name) {
    const auto control = CanvasProbe::FindControl(name);
    Expect(control.has_value(), "no control '{}' is visible", name);
    Gui().tutBase->Show(control->object->Require<Button>());
}

/// Brings up a piece of the interface that the game shows only at some point of its story.
Json Raise(Driver& driver, Arguments& arguments) {
    const std::string what = arguments.Word();
    if (what == "screen") {
        Gui().Show(Member<GUIScreenType>(arguments.Word()));
    } else if (what == "button") {
        ShowContextButton(arguments.Name());
    } else if (what == "pointer") {
        PointAt(arguments.Name());
    } else if (what == "offer") {
        Gui().userOfferPopupGroups->ShowScreen(Integer(arguments));
    } else if (what == "rating") {
        Gui().homeScreen->ratePopup->Show();
    } else if (what == "rewards" || what == "expired") {
        (what == "rewards" ? Gui().collectionPopup : Gui().expiredPopup)->Show(Entries(arguments));
    } else {
        // The other kinds have been ruled out by now, so a word that is not "box" fails here.
        Expect(what == "box", "'{}' cannot be raised", what);
        // Read ahead of the call below, whose arguments C++ may evaluate in any order; otherwise
        // the two numbers could be swapped.
        const int kind = Integer(arguments);
        Gui().ShowOpenBoxScreen(kind, false, false, Integer(arguments));
    }
    driver.Step();
    return {};
}

const bool registered = AddCommand("raise", Raise);

}  // namespace
}  // namespace vx::drive

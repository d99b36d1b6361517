/*
 * Applies the rules for NPCs at the start and end of an interaction. Both ends report an NPC once,
 * but the start picks a new interstitial interval only with that first report, while the end goes
 * on to the popups each time. An NPC is found by comparing its whole id with a list, and its
 * position there selects the interval or the offer.
 */
#include "core/save/DataRuntimeManager.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"
#include "shop/offers/UserOfferPopupGroup.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "ui/panels/RatePopup.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr std::string_view RATING_NPC = "100_0_-1";
/// The last four checkpoints show the same offers to everyone, with codes from this one on.
constexpr int FIRST_SHARED_OFFER = 44;

/// Interstitials come more often as the story goes on, more rarely for those who watch ads anyway, and never for those
/// who pay.
float InterstitialInterval(UserType type, std::size_t checkpoint) {
    // In seconds this is more than three years.
    constexpr float NEVER = 100'000'000;
    // Rows are the user types below UserIAP1 and columns the positions in interCheckPoints. Row 1,
    // column 2, both counted from 0, is 240 seconds.
    constexpr float SECONDS[][FirebaseManager::INTER_CHECKPOINT_COUNT] = {
        {300, 240, 180, 120}, {360, 300, 240, 180}, {420, 360, 300, 240}};
    // The type is tested before the table is read, since paying types have no row in it.
    return type >= UserType::UserIAP1 ? NEVER : SECONDS[static_cast<int>(type)][checkpoint];
}

std::optional<std::size_t> IndexOf(const std::vector<std::string>& ids, std::string_view id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? std::nullopt : std::optional<std::size_t>(found - ids.begin());
}

Ref<GuiManager> Gui() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    // Null outside a gameplay scene, so callers test the result.
    return scene ? scene->guiManager : nullptr;
}

}  // namespace

void FirebaseManager::ChangeTimeShowInter(std::string_view id) {
    if (const auto checkpoint = IndexOf(interCheckPoints, id)) {
        timeShowInters = InterstitialInterval(UserOfferData().userClassify(), *checkpoint);
    }
}

void FirebaseManager::ShowPopupOffer(std::string_view id) {
    UserOffer& player = UserOfferData();
    const Ref<GuiManager> gui = Gui();
    // Until HasRateGame is set, this NPC never gets to the offers, even when there is no GUI to
    // show the popup. Afterwards it is treated like any other id.
    if (id == RATING_NPC && !player.HasRateGame) {
        if (gui) gui->homeScreen->ratePopup->Show();
        return;
    }
    const Ref<UserOfferPopupGroup> group = gui ? gui->userOfferPopupGroups : nullptr;
    const auto checkpoint = IndexOf(checkPoints, id);
    if (!checkpoint) {
        if (!group) return;
        group->ShowReoffer(player.userClassify());
        // Moved on only after the offer is shown, so ShowReoffer still works with the old value.
        ++group->openOfferID;
    } else if (*checkpoint < UserOfferID::COUNT) {
        const UserOfferID& userOfferID = OffersOf(player.userClassify());
        if (group) group->ShowScreen(userOfferID.Codes()[*checkpoint]);
        // Counts as passed even when there was no popup group to show the offer.
        player.checkpointsPassed[*checkpoint] = true;
    } else if (group) {
        // The first position after the offers by type gives code 44, the next one 45.
        group->ShowScreen(FIRST_SHARED_OFFER + static_cast<int>(*checkpoint - UserOfferID::COUNT));
    }
}

const UserOfferID& FirebaseManager::OffersOf(UserType type) const {
    // The order has to follow the values of UserType, which serve as the index.
    const std::array offers = {&userFreeOffer, &userReward1Offer, &userReward2Offer, &userIap1Offer, &userIap2Offer};
    return *offers[static_cast<int>(type)];
}

void FirebaseManager::Event_StartBattleCheckPoint(std::string_view id) {
    if (LogBattleCheckPoint(firebaseCached.start_checkpoints, "_Start_", id)) ChangeTimeShowInter(id);
}

void FirebaseManager::Event_EndBattleCheckPoint(std::string_view id) {
    LogBattleCheckPoint(firebaseCached.end_checkpoints, "_End_", id);
    ShowPopupOffer(id);
}

bool FirebaseManager::LogBattleCheckPoint(std::vector<std::string>& reported, std::string_view phase,
                                          std::string_view id) {
    if (IndexOf(reported, id)) return false;
    reported.emplace_back(id);
    SaveCachedCheckpoint();
    // For the id 3_1_2 at the start, the name is Checkpoint_, the type of the first monster, then
    // _Start_3_1_2.
    LogEvent(fmt::format("Checkpoint_{}{}{}", DataRuntimeManager::Instance()->GetTypeFirstMonster(), phase, id));
    return true;
}

}  // namespace vx

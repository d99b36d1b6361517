/*
 * Leads the player through a talk, a free purchase in the food shop and the opening of a box in
 * the purchase shop. Each screen receives a callback that starts the next part, so control runs
 * from OnCompleteTalk2 through a waiting routine to the buy and close handlers, and from
 * OnShowTutShopIAPScreen to the tab and then the box. Both shop parts advance the stage with false
 * and show it on the way out. Validate checks the keeper's set-up that the lesson relies on.
 */
#include "quest/steps/Quest5ShopFoodStep.h"

#include "base/Error.h"
#include "core/data/ShopDatasSO.h"
#include "engine/fields/Fields.h"
#include "quest/npcs/NPCStaticQuest.h"
#include "shop/screens/ShopIAPScreen.h"
#include "shop/screens/ShopScreen.h"
#include "ui/home/BottomPanel.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/npc/NpcStatic.h"

namespace vx {
namespace {

constexpr int FREE_FOOD_ENTRY = 0;

// Tests each link in turn, so it is false while the interface or its shop screen does not exist.
// After a true result the caller may use the shop screen directly.
bool IsShopShown() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui && gui->shopScreen && gui->shopScreen->IsActive();
}

}  // namespace

VX_REGISTER(Quest5ShopFoodStep);

void Quest5ShopFoodStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Operation("OnCompleteTalk1", this, &Quest5ShopFoodStep::OnCompleteTalk1);
    f.Operation("OnCompleteTalk2", this, &Quest5ShopFoodStep::OnCompleteTalk2);
    f.Operation("OnShowTutShopIAPScreen", this, &Quest5ShopFoodStep::OnShowTutShopIAPScreen);
}

// Looks only at keepers whose onCompleteTalk calls OnCompleteTalk2; other NPCs are skipped and
// nothing is asked of them here.
void Quest5ShopFoodStep::Validate() const {
    StoryQuestStep::Validate();
    for (const Ref<NpcController>& npc : npcsInQuestStep) {
        // The cast gives null for a null pointer as well as for another type of NPC, and the next
        // line skips both.
        const auto* keeper = dynamic_cast<const NPCStaticQuest*>(npc.Get());
        if (!keeper || !keeper->onCompleteTalk.Calls("OnCompleteTalk2")) continue;
        // Only a shop keeper opens the shop that the lesson's hand points into.
        Expect(keeper->Layout().miniGame == NPCMiniGame::Shop, "{}: the lesson's keeper needs miniGame Shop",
               keeper->GetObject().FullName());
        // Its shop is the lesson's own, whose first food is free: no other keeper may give it away again and again.
        Expect(dynamic_cast<const ShopItemDataTutSO*>(NpcStatic::FindShop(keeper->Layout().miniGameKey)),
               "{}: the lesson's keeper needs a lesson shop, not shop {}", keeper->GetObject().FullName(),
               keeper->Layout().miniGameKey);
        // In a later stage its talk would start the lesson again.
        int talks = 0;
        // Counts the entries, over all stages and groups, that name this keeper and let it talk.
        // One such entry gives 1 and passes; a second in a later stage gives 2 and fails, and so
        // does none at all. Entries with canInteract false are not counted, so the keeper may
        // still be listed in other stages.
        for (const QuestStepComponent& stage : progressComponents) {
            for (const QuestStepCustomComponent& group : stage.customComponents) {
                for (const QuestStepNPCCustom& entry : group.npcCustomComponents) {
                    if (entry.npcQuest.Get() == keeper && entry.canInteract) ++talks;
                }
            }
        }
        Expect(talks == 1, "{}: the lesson's keeper may talk (canInteract true) in its lesson's stage only",
               keeper->GetObject().FullName());
    }
}

void Quest5ShopFoodStep::OnCompleteTalk1() {
    NextQuestStepProgress(true);
}

void Quest5ShopFoodStep::OnCompleteTalk2() {
    OnOpenBuyShop();
}

void Quest5ShopFoodStep::OnOpenBuyShop() {
    StartRoutine(IEOpenBuyShop());
}

Routine Quest5ShopFoodStep::IEOpenBuyShop() {
    // The keeper asks for the shop as the talk ends; the change of screen is queued behind it.
    co_await Until([] { return IsShopShown(); });
    // The wait has just confirmed both pointers used here. The close handler goes first and the
    // purchase handler second; swapping them would show the stage at the purchase and advance it
    // at the exit.
    GuiManager::Instance()->shopScreen->ShowTutBuy(Guard([this] { OnCloseBuyShop(); }),
                                                   Guard([this] { OnCompleteBuyShop(); }), BagAssetType::Food,
                                                   FREE_FOOD_ENTRY);
}

void Quest5ShopFoodStep::OnCompleteBuyShop() {
    // Left unshown while the player is still in the shop; OnCloseBuyShop shows it.
    NextQuestStepProgress(false);
    // Nothing more is bought during the lesson.
    if (IsShopShown()) GuiManager::Instance()->shopScreen->SetAllUnAvaliable();
}

void Quest5ShopFoodStep::OnCloseBuyShop() {
    UpdateQuestStepProgress();
}

void Quest5ShopFoodStep::OnShowTutShopIAPScreen() {
    GuiManager::Instance()->bottomPanel->ShowTutShopIAP(Guard([this] { OnOpenShopIAPScreen(); }));
}

void Quest5ShopFoodStep::OnOpenShopIAPScreen() {
    GuiManager& gui = *GuiManager::Instance();
    gui.shopIAPScreen->ShowTutBoxTab(Guard([this] { OnOpenShopIAPTab(); }));
    // The return home is hooked as the shop opens, not after the box, so it is in place wherever
    // in the lesson the player turns back.
    gui.homeScreen->SetEventReturnToHome(Guard([this] { OnCloseShopIAPTab(); }));
}

void Quest5ShopFoodStep::OnOpenShopIAPTab() {
    GuiManager::Instance()->shopIAPScreen->ShowTutBoxOpen(Guard([this] { OnOpenShopIAPBox(); }));
}

void Quest5ShopFoodStep::OnOpenShopIAPBox() {
    NextQuestStepProgress(false);
}

void Quest5ShopFoodStep::OnCloseShopIAPTab() {
    UpdateQuestStepProgress();
}

}  // namespace vx

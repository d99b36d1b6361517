/*
 * Refreshes the start panel each time it is enabled, from the saved play counts and the bag.
 */
#include "minigames/ballsort/SortStartPanel.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "minigames/ballsort/UIController.h"
#include "minigames/hub/MinigamePanel.h"

namespace vx {

VX_REGISTER(SortStartPanel);

void SortStartPanel::Describe(Fields& f) {
    f.Require("minigamePanel", minigamePanel);
    f.Require("startTxt", startTxt);
    f.Require("ticketButton", ticketButton);
}

void SortStartPanel::OnEnable() {
    MinigameParticipate& plays = MinigameData().sortGameDataRuntime.participate;
    minigamePanel->Init(plays);
    // Paired with RemoveEvent in OnDisable, so that repeated openings don't leave extra
    // registrations behind.
    minigamePanel->AddEvent();
    // With no free plays left, the text offers a start by watching instead.
    startTxt->SetText(plays.freeLeftCount <= 0 ? "<sprite=0> Watch to start" : "Press to start");
    // The lookup may come back empty, so it is tested before the count.
    const auto ticket = BagData().GetItem(UIController::TICKET_ITEM);
    ticketButton->SetActive(ticket && ticket->count > 0);
}

void SortStartPanel::OnDisable() {
    minigamePanel->RemoveEvent();
}

}  // namespace vx

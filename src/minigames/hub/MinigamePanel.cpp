/*
 * Shows how many free plays are left and the countdown to the next one. Between AddEvent and
 * RemoveEvent the real-time counter drives OnGiftUpdate, which also grants a play when its time
 * has come. The panel keeps only the address of the record given to Init, so the record must
 * outlive its use here.
 */
#include "minigames/hub/MinigamePanel.h"

#include "base/Format.h"
#include "core/save/records/MinigameParticipate.h"
#include "core/services/RealTimeCounter.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(MinigamePanel);

void MinigamePanel::Describe(Fields& f) {
    f.Require("ticketTxt", ticketTxt);
    f.Add("timerTxt", timerTxt);
    f.Require("lockMinigameGO", lockMinigameGO);
    f.Require("btnMinigame", btnMinigame);
}

void MinigamePanel::Init(MinigameParticipate& minigameTimeCounter) {
    _minigameTimeCounter = &minigameTimeCounter;
    Refresh();
}

void MinigamePanel::Refresh() {
    // Comes first, so the texts drawn next show the updated count.
    if (_minigameTimeCounter) _minigameTimeCounter->UpdateLives();
    OnGiftUpdate(RealTimeCounter::Now());
}

void MinigamePanel::SetIsLock(bool isLock) {
    lockMinigameGO->SetActive(isLock);
    if (timerTxt) timerTxt->GetObject().SetActive(!isLock);
    btnMinigame->SetInteractable(!isLock);
}

// Pair with RemoveEvent before the panel goes away, since the counter is given a pointer to it.
void MinigamePanel::AddEvent() {
    RealTimeCounter::Instance()->AddEventCounterCallBack(this, &MinigamePanel::OnGiftUpdate);
}

void MinigamePanel::RemoveEvent() {
    RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &MinigamePanel::OnGiftUpdate);
}

void MinigamePanel::OnGiftUpdate(DateTime now) {
    MinigameParticipate* record = _minigameTimeCounter;
    if (!record) return;
    // At the cap no countdown runs, and the due time is left alone.
    if (record->freeLeftCount >= MinigameParticipate::MAX_FREE_PLAYS) {
        if (timerTxt) timerTxt->SetText("<color=white>Full");
        ticketTxt->SetText(std::to_string(record->freeLeftCount));
        return;
    }
    const TimeSpan wait = record->timeCanParticipateFree - now;
    if (record->CanParticipateFree(now)) {
        // The texts catch up on the next tick.
        record->SetTimeCanParticipateFreeAddFiveMin(now);
        // A tick grants one play at most, and the check keeps the count within the cap.
        if (record->freeLeftCount < MinigameParticipate::MAX_FREE_PLAYS) ++record->freeLeftCount;
        return;
    }
    // A wait of 4 minutes and 5 seconds reads 04:05.
    if (timerTxt) timerTxt->SetText(Format("<color=green>{0:D2}:{1:D2}</color>", wait.Minutes(), wait.Seconds()));
    ticketTxt->SetText(std::to_string(record->freeLeftCount));
}

}  // namespace vx

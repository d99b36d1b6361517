/*
 * Slides two lines of text in and out as one tween sequence. SetQuestIndicator writes the title,
 * snaps the banner to hidden and plays the entry, which also starts the countdown to the exit. The
 * Do methods animate while the Set methods jump straight to the end state. All of them kill the
 * running sequence first, so that two never move the same lines.
 */
#include "quest/driver/QuestInfoUI.h"

#include "core/save/records/UserQuestDataRuntime.h"
#include "core/services/FontHandler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "quest/driver/QuestDataAssetSO.h"
#include "quest/driver/QuestHandler.h"
#include "quest/driver/QuestItemDataAssetSO.h"

namespace vx {

VX_REGISTER(QuestInfoUI);

void QuestInfoUI::Describe(Fields& f) {
    f.Add("questInfo", questInfo);
    f.Add("questIcon", questIcon);
    f.Require("textQuestName", textQuestName);
    f.Require("textQuestDescription", textQuestDescription);
    f.Add("timeShowQuestUI", timeShowQuestUI);
    f.Add("timeHideQuestUI", timeHideQuestUI);
    f.Add("interval", interval);
    f.Operation("OnClick_ShowQuest", this, &QuestInfoUI::OnClick_ShowQuest);
}

void QuestInfoUI::Init() {
    _delay = AUTO_HIDE_SECONDS;
}

void QuestInfoUI::SetQuestIndicator(const QuestDataRuntime& questIndicator) {
    if (questIndicator.questType == QuestType::Main) {
        textQuestDescription->SetFont(FontHandler::GetFontAsset(true));
        const QuestItemDataAssetSO* quest = QuestHandler::QuestDataAsset().GetMainQuest(questIndicator.questId);
        textQuestDescription->SetText(quest ? quest->questName.Text() : std::string());
    }
    SetHideQuest();
    // An inactive banner gets its new text but stays hidden, with no animation or countdown.
    if (IsActiveInHierarchy()) DoShowQuest();
}

void QuestInfoUI::OnClick_ShowQuest() {
    // The flag changes when a slide starts, not when it ends, so a tap halfway through turns the
    // banner back.
    if (_isShow) {
        DoHideQuest();
    } else {
        DoShowQuest();
    }
}

void QuestInfoUI::SetHideQuest() {
    _sequence.Kill();
    _isShow = false;
    RectTransform::Of(textQuestName->GetObject()).SetAnchoredPosition(POS_HIDE_QUEST);
    RectTransform::Of(textQuestDescription->GetObject()).SetAnchoredPosition(POS_HIDE_QUEST);
    textQuestDescription->SetColor({1, 1, 1, 0});
}

void QuestInfoUI::SetShowQuest() {
    _sequence.Kill();
    _isShow = true;
    RectTransform::Of(textQuestName->GetObject()).SetAnchoredPosition(POS_SHOW_QUEST);
    RectTransform::Of(textQuestDescription->GetObject()).SetAnchoredPosition(POS_SHOW_QUEST);
    textQuestDescription->SetAlpha(1);
}

// The name moves and fades together, then after the interval the description does the same. With
// the default 0.35 seconds per line and 0.05 between them, a slide lasts 0.75 seconds.
Tween QuestInfoUI::Slide(const Vec2& to, float alpha, float seconds) {
    const auto move = [&](Label& line) {
        return Tweens::AnchoredMove(RectTransform::Of(line.GetObject()), to, seconds);
    };
    return Tweens::Sequence(*this)
        .Append(move(*textQuestName))
        .Join(Tweens::Fade(*textQuestName, alpha, seconds))
        .AppendInterval(interval)
        .Append(move(*textQuestDescription))
        .Join(Tweens::Fade(*textQuestDescription, alpha, seconds));
}

void QuestInfoUI::DoShowQuest() {
    _isShow = true;
    _sequence.Kill();
    _sequence = Slide(POS_SHOW_QUEST, 1, timeShowQuestUI);
    // Stops the earlier countdown, which would otherwise hide the banner too soon after it was
    // shown again.
    _coHide.Stop();
    _coHide = StartRoutine(IEHide());
}

void QuestInfoUI::DoHideQuest() {
    _isShow = false;
    _sequence.Kill();
    _sequence = Slide(POS_HIDE_QUEST, 0, timeHideQuestUI);
}

Routine QuestInfoUI::IEHide() {
    // The wait runs from the start of the slide in: of the 3 seconds, 0.75 go to the default
    // animation, leaving both lines at rest for about 2.25.
    co_await Seconds(_delay);
    DoHideQuest();
}

}  // namespace vx

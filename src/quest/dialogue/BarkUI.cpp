/*
 * Types out conversations in the speech bubble, shows who is speaking and floats a talk button
 * over an NPC. ShowSequenceTexts stores the lines and starts IEShowTexts, which hands each one to
 * AnimatedLabel and waits on two flags: `callback`, set by the label's finish event, and
 * `canSkip`, set by a tap. The label's action and emotion events choose portrait, name and colour.
 * Lines, index and pending callback are members rather than locals of the coroutine, so a reading
 * that was broken off can be started again from where it stood.
 */
#include "quest/dialogue/BarkUI.h"

#include "core/data/AssetsSO.h"
#include "core/data/AvatarAssetSO.h"
#include "core/data/DataConfigManager.h"
#include "core/services/FontHandler.h"
#include "core/template/Timer.h"
#include "engine/Service.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "quest/dialogue/AnimatedLabel.h"
#include "quest/dialogue/DialogBark.h"
#include "quest/dialogue/WordWriting.h"
#include "world/npc/NpcController.h"
#include "world/player/BaseController.h"

namespace vx {
namespace {

enum class Speaker { Player, Ally, Boss, Other };

/// Which line is said changes no outcome, so it draws from a stream of its own.
struct Lines {
    Random random{0x11e5};
};

/// The speakers of the story's tags, and the texts of their names.
struct Cast {
    std::string_view tag;
    Speaker speaker;
    std::string_view nameKey;
};
constexpr Cast CAST[]{{"pup", Speaker::Player, "Person_Pup"},
                      {"rockford", Speaker::Ally, "Person_Rockford"},
                      {"ruler", Speaker::Ally, "Person_RulerNerissa"},
                      {"stagehand", Speaker::Ally, "Person_Stagehand"},
                      {"boss", Speaker::Boss, "Person_TheBoss"}};

const Cast* CastOf(std::string_view tag) {
    const auto found = std::ranges::find(CAST, tag, &Cast::tag);
    // The pointer leads into the constant table, so callers may keep it; null means that the tag
    // is outside the cast.
    return found == std::end(CAST) ? nullptr : &*found;
}

}  // namespace

VX_REGISTER(BarkUI);

void BarkUI::Describe(Fields& f) {
    f.Require("talkBtn", talkBtn);
    f.Require("skipBtn", skipBtn);
    f.Require("dialogBg", dialogBg);
    f.Require("dialogPanel", dialogPanel);
    f.Add("wordWriting", wordWriting);
    f.Require("characterNameColor", characterNameColor);
    f.Require("playerAvatar", playerAvatar);
    f.Require("npcAvatar", npcAvatar);
    f.Require("nameTxt", nameTxt);
    f.Require("barkText", barkText);
    f.Add("offsetPos", offsetPos);
    f.Operation("OnClick_Talk", this, &BarkUI::OnClick_Talk);
    f.Operation("OnClick_Skip", this, &BarkUI::OnClick_Skip);
}

void BarkUI::OnCreate() {
    canvas = Canvas::RootOf(GetObject());
    if (!m_Camera) m_Camera = Camera::Main();
    if (!wordWriting) wordWriting = GetObject().GetInChildren<WordWriting>();
    skipBtn->SetActive(false);
    dialogBg->SetActive(false);
    dialogPanel->SetActive(false);
    HideTalkBtn();
}

void BarkUI::OnEnable() {
    dialogBg->SetActive(false);
    talkBtn->SetActive(false);
    // Hiding the screen broke off the lines: they go on from the one that was being typed, or the speaker would
    // wait for their end for good, and often hold the player still meanwhile.
    if (_isReading && _sequence.IsDone()) {
        ShowPanel(true);
        // `_lineAt` moves on only after a line has been dismissed, so the interrupted line is
        // typed again from its first character.
        _sequence = StartRoutine(IEShowTexts());
    }
}

void BarkUI::OnStart() {
    AnimatedLabel& label = *wordWriting->animatedLabel;
    label.onDialogueFinish.Add(this, [this] {
        callback = true;
        // A tap made while the line was still typing must not dismiss it as well. With the flag
        // cleared here, it takes a fresh tap after the end to go on.
        canSkip = false;
    });
    label.onEmotionChange.Add(this, &BarkUI::EmotionChanger);
    label.onAction.Add(this, &BarkUI::HideAvatar);
}

void BarkUI::OnLateUpdate() {
    if (!npcController || !talkBtn->IsActive() || !m_Camera || !canvas) return;
    const BaseController* character = npcController->character.Get();
    const Vec3 over = (character ? character->Position() : npcController->Position()) + offsetPos;
    Vec3 onCanvas = canvas->ScreenToWorld(m_Camera->WorldToScreen(over));
    talkBtn->GetObject().SetPosition(onCanvas);
}

void BarkUI::ShowPanel(bool shown) {
    dialogPanel->SetActive(shown);
    dialogBg->SetActive(shown);
    // Showing the panel does not bring the skip button back. IEShowTexts turns it on once a line
    // is being read, and ShowBark does not turn it on at all.
    if (!shown) skipBtn->SetActive(false);
}

void BarkUI::ShowSequenceTexts(std::vector<std::string> contents, Action onDone, const Object* /*place*/,
                               NpcController* npc) {
    StopAllRoutines();
    callback = false;
    // Without an NPC the reference is cleared, so HideAvatar shows no name plate instead of the
    // previous speaker's name.
    npcController = npc ? Ref<NpcController>(*npc) : Ref<NpcController>();
    ShowPanel(true);
    ++_sequenceCount;
    _lines = std::move(contents);
    _lineAt = 0;
    _onDone = std::move(onDone);
    _isReading = true;
    _sequence = StartRoutine(IEShowTexts());
}

void BarkUI::ShowRandomTexts(const std::vector<std::string>& randomContents, Action showDone, const Object* place,
                             NpcController* npc) {
    std::vector<std::string> one;
    // An empty list still starts a sequence, one without lines: the loop is passed over, the panel
    // closes and `showDone` runs, so the caller is not left waiting.
    if (!randomContents.empty()) one.push_back(Service<Lines>().random.Pick(randomContents));
    ShowSequenceTexts(std::move(one), std::move(showDone), place, npc);
}

Routine BarkUI::IEShowTexts() {
    AnimatedLabel& label = *wordWriting->animatedLabel;
    if (Label* own = wordWriting->OwnLabel()) own->SetText("");
    for (; _lineAt < _lines.size(); ++_lineAt) {
        callback = false;
        label.GetLabel().SetFont(FontHandler::GetFontAsset(true));
        label.ReadText(DataConfigManager::Instance()->GetDialogText(_lines[_lineAt]));
        skipBtn->SetActive(true);
        // Typing must have ended and a tap must have followed. Either flag alone would drop a line
        // half typed or move on before the player has read it.
        co_await Until([this] { return callback && canSkip; });
    }
    ShowPanel(false);
    // Cleared before the callback runs. A sequence begun there sets it again, and clearing it
    // afterwards would keep OnEnable from resuming that new sequence.
    _isReading = false;
    // The callback may begin another sequence.
    Call(std::exchange(_onDone, {}));
}

void BarkUI::ShowBark(const std::string& txt, const Object* /*place*/) {
    ShowPanel(true);
    wordWriting->animatedLabel->GetLabel().SetText("");
    barkText->SetText(txt);
    Timer::Schedule(dialogPanel.Get(), BARK_SECONDS, Guard([this] { ShowPanel(false); }));
    wordWriting->ShowTextAnimator();
}

void BarkUI::ShowTalkBtn(NpcController& controller, Collider& collider) {
    npcController = controller;
    _talkBtnOwner = controller;
    npcCollider = collider;
    talkBtn->SetActive(true);
    // Places the button at once instead of leaving it at its last position until the next late
    // update. It must already be active, or OnLateUpdate returns early.
    OnLateUpdate();
}

void BarkUI::HideTalkBtn() {
    talkBtn->SetActive(false);
    npcCollider = {};
    _talkBtnOwner = {};
}

void BarkUI::HideTalkBtn(const NpcController& owner) {
    // If NPC A leaves after NPC B has taken the button over, the owner is B and A's call changes
    // nothing.
    if (_talkBtnOwner.Get() == &owner) HideTalkBtn();
}

bool BarkUI::IsTalkBtnShown() const {
    return talkBtn->IsActive();
}

bool BarkUI::IsShowing() const {
    return dialogPanel->IsActive();
}

void BarkUI::OnClick_Talk() {
    if (npcController && npcCollider) npcController->OnTrigger(*npcCollider);
}

void BarkUI::OnClick_Skip() {
    // One tap finishes a line and the next dismisses it. During typing `canSkip` is normally true,
    // so a tap clears it and asks for the rest of the text; the finish event leaves it false; the
    // next tap sets it, which ends the wait in IEShowTexts and leaves it true for the following
    // line.
    if (!canSkip) {
        canSkip = true;
        return;
    }
    canSkip = false;
    if (wordWriting->canSkip) {
        // Reaches both typewriters: the zero wait lets WordWriting's coroutine run on without
        // pausing, and the label's flag makes AnimatedLabel reveal the rest.
        wordWriting->canSkipTime = 0;
        wordWriting->animatedLabel->canSkip = true;
    }
}

void BarkUI::SetNameColor(std::string_view html) {
    color = Color::Parse(html).value_or(WHITE);
    characterNameColor->SetColor(color);
}

// ReadText raises the action event before it types anything, so each line begins here: no
// portrait, and the NPC's name if there is one. An emote tag in the line then replaces this
// through EmotionChanger.
void BarkUI::HideAvatar() {
    playerAvatar->SetActive(false);
    npcAvatar->SetActive(false);
    characterNameColor->SetActive(false);
    if (!npcController) return;
    SetNameColor(ALLY_COLOR);
    nameTxt->SetText(npcController->data.ShownName());
    characterNameColor->SetActive(true);
}

std::string_view BarkUI::SpeakerNameKey(std::string_view speaker) {
    const Cast* cast = CastOf(speaker);
    return cast ? cast->nameKey : std::string_view();
}

void BarkUI::EmotionChanger(const std::string& emotion_key) {
    const std::string name = emotion_key.substr(0, emotion_key.find('_'));
    const auto& portraits = AssetsSO::Instance()->avatarAssetSO->avatarDictionary;
    const auto portrait = portraits.find(emotion_key);
    const Cast* cast = CastOf(name);
    // "pup_happy" finds its portrait by the whole key and its speaker by "pup". A key without a
    // portrait counts as Other even for a cast member, which hides both avatars and keeps
    // `portrait->second` from being read at the end iterator.
    const Speaker speaker = portrait == portraits.end() || !cast ? Speaker::Other : cast->speaker;
    playerAvatar->SetActive(speaker == Speaker::Player);
    npcAvatar->SetActive(speaker == Speaker::Ally || speaker == Speaker::Boss);
    if (speaker == Speaker::Player) playerAvatar->SetSprite(portrait->second);
    if (speaker == Speaker::Ally || speaker == Speaker::Boss) npcAvatar->SetSprite(portrait->second);
    SetNameColor(speaker == Speaker::Ally ? ALLY_COLOR : speaker == Speaker::Boss ? BOSS_COLOR : PLAYER_COLOR);
    nameTxt->SetText(cast ? DataConfigManager::Instance()->GetDialogText(cast->nameKey) : name);
    characterNameColor->SetActive(true);
}

}  // namespace vx

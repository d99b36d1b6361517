/*
 * Runs a message log with two slots. Post clones the template, fills in its text and places it by
 * the two free-slot flags, moving or fading older lines when needed. WordWriting then types the
 * line, a timer lets it linger, and Finish fades it, takes it out of the queue and destroys it.
 * Tweens and timers outlast the call that starts them, so their callbacks hold references and
 * check that the line still exists.
 */
#include "quest/dialogue/BattleBarkUI.h"

#include <algorithm>

#include "base/Format.h"
#include "core/data/DataConfigManager.h"
#include "core/services/FontHandler.h"
#include "core/template/Timer.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "quest/dialogue/WordWriting.h"
#include "ui/panels/Notify.h"

namespace vx {
namespace {

constexpr std::size_t MAX_NAMES = 3;

WordWriting& TypewriterOf(const Notify& line) {
    // The template must keep its typewriter on the first child of its first child.
    return line.GetObject().Child(0).Child(0).Require<WordWriting>();
}

}  // namespace

VX_REGISTER(BattleBarkUI);

void BattleBarkUI::Show(std::string_view key, const std::vector<std::string>& names) {
    const Ref<BattleBarkUI> log = Instance();
    if (log && log->IsActiveInHierarchy()) log->Post(key, names);
}

bool BattleBarkUI::IsEmpty() {
    const Ref<BattleBarkUI> log = Instance();
    // A missing log counts as empty, so a step that waits for the lines to go is not held up by a
    // log that does not exist.
    return !log || log->notifyQueue.empty();
}

void BattleBarkUI::Describe(Fields& f) {
    f.Require("messageTemplate", messageTemplate);
    f.Require("holder", holder);
    f.Require("posList", posList);
    f.Add("panel", panel);
}

void BattleBarkUI::Validate() const {
    Expect(posList.size() == 2, "posList: the upper and the lower slot");
}

void BattleBarkUI::OnEnable() {
    if (panel) panel->SetActive(false);
    // OnDisable has emptied the queue, so no line holds a slot when the log comes back.
    isFirstPosValid = isSecondPosValid = true;
}

void BattleBarkUI::OnDisable() {
    for (const Ref<WordWriting>& typing : wordWritingQueue) {
        if (!typing) continue;
        typing->StopAllRoutines();
        Tweens::Kill(typing->GetObject());
    }
    for (const Line& line : notifyQueue) {
        if (line.panel) line.panel->GetObject().Destroy();
    }
    notifyQueue.clear();
    wordWritingQueue.clear();
}

void BattleBarkUI::Post(std::string_view mKey, const std::vector<std::string>& mNames) {
    Notify& line = messageTemplate.Instantiate(holder.Get());
    WordWriting& typewriter = TypewriterOf(line);
    // Queued before it is placed, because PlaceAt records the slot in the entry that Find looks up
    // here.
    notifyQueue.push_back({&line, NO_SLOT});
    wordWritingQueue.emplace_back(&typewriter);
    typewriter.StopAllRoutines();
    Tweens::Kill(line.GetObject());
    line.canvasGroup->SetAlpha(1);

    std::string text = DataConfigManager::Instance()->GetDialogText(mKey);
    if (!mNames.empty() && mNames.size() <= MAX_NAMES) {
        const std::vector<FormatValue> values(mNames.begin(), mNames.end());
        text = FormatList(text, values);
    }
    // The text has to be on the label before ShowTextAnimator runs, since that takes what it types
    // from there.
    Label& label = *typewriter.OwnLabel();
    label.SetFont(FontHandler::GetFontAsset(false));
    label.SetText(std::move(text));

    const int index = static_cast<int>(notifyQueue.size()) - 1;
    if (isSecondPosValid) {
        // The lower slot is free, whether or not the upper one is: the new line takes it.
        isSecondPosValid = false;
        PlaceAt(line, LOWER);
    } else if (isFirstPosValid) {
        isFirstPosValid = false;
        if (index > 0) MoveUp(*notifyQueue[index - 1].panel);
        PlaceAt(line, LOWER);
    } else if (index < 2) {
        // Both slots are held, yet not by two older lines: there is no line to push out.
        notifyQueue.pop_back();
        wordWritingQueue.pop_back();
        line.GetObject().Destroy();
        return;
    } else {
        Ref<Notify> oldest = notifyQueue[index - 2].panel;
        Tweens::Kill(oldest->GetObject());
        Tweens::Fade(*oldest->canvasGroup, 0, FADE_SECONDS).OnComplete(Guard([this, oldest] {
            if (!oldest) return;
            // The slot is not freed, because the line below has already moved into it.
            Remove(*oldest, false);
            oldest->GetObject().Destroy();
        }));
        // The pushed-out line may still reach Finish through its own timer, which does free a
        // slot. Without one to its name it cannot release the slot of its successor.
        notifyQueue[index - 2].slot = NO_SLOT;
        MoveUp(*notifyQueue[index - 1].panel);
        PlaceAt(line, LOWER);
    }

    Ref<Notify> typed = &line;
    Ref<WordWriting> writer = &typewriter;
    typewriter.ShowTextAnimator(Guard([this, typed, writer] {
        std::erase(wordWritingQueue, writer);
        // The line is gone about 0.8 seconds after typing ends: 0.6 of lingering and 0.2 of
        // fading.
        Timer::Schedule(this, LINGER_SECONDS, [this, typed] { Finish(typed); });
    }));
}

// The pointer leads into the vector and holds only until the queue next changes.
BattleBarkUI::Line* BattleBarkUI::Find(const Notify& line) {
    const auto found = std::ranges::find_if(notifyQueue, [&](const Line& each) { return each.panel.Get() == &line; });
    return found == notifyQueue.end() ? nullptr : &*found;
}

void BattleBarkUI::PlaceAt(Notify& line, int slot) {
    Object& object = line.GetObject();
    Object& target = *posList.at(slot);
    object.SetPosition(target.Position());
    object.SetParent(&target);
    if (Line* entry = Find(line)) entry->slot = slot;
}

void BattleBarkUI::MoveUp(Notify& line) {
    Object& object = line.GetObject();
    object.SetParent(holder.Get());
    // Recorded as the move starts, not on arrival: a line that finishes on its way must free the
    // upper slot, since the lower one belongs to a newer line by then.
    if (Line* entry = Find(line)) entry->slot = UPPER;
    Ref<Notify> moving = &line;
    Tweens::Move(object, posList.at(UPPER)->Position(), MOVE_SECONDS).OnComplete(Guard([this, moving] {
        if (moving) moving->GetObject().SetParent(posList.at(UPPER).Get());
    }));
}

void BattleBarkUI::Finish(Ref<Notify> line) {
    if (!line) return;
    Tweens::Fade(*line->canvasGroup, 0, FADE_SECONDS).OnComplete(Guard([this, line] {
        if (!line) return;
        Remove(*line, true);
        line->GetObject().Destroy();
    }));
}

void BattleBarkUI::Remove(const Notify& line, bool freesSlot) {
    const auto found = std::ranges::find_if(notifyQueue, [&](const Line& each) { return each.panel.Get() == &line; });
    // A line that has already left the queue must not free a slot that another may hold by now.
    if (found == notifyQueue.end()) return;
    // A line frees the slot that it holds, or that it was moving to, so that no slot stays taken by a line gone.
    if (freesSlot) FreeSlot(found->slot);
    notifyQueue.erase(found);
}

void BattleBarkUI::FreeSlot(int slot) {
    if (slot == UPPER) isFirstPosValid = true;
    if (slot == LOWER) isSecondPosValid = true;
}

}  // namespace vx

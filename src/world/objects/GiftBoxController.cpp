/*
 * Opens a gift box with sound and animation, then draws its contents from a weighted table with
 * guaranteed entries. OpenBox loads the stored counters, and a timer later makes the draws one by
 * one. Each draw picks an index, updates the counters and saves them before the next, so one
 * opening's draws affect each other.
 */
#include "world/objects/GiftBoxController.h"

#include "core/save/JsonHelper.h"
#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "platform/Platform.h"

namespace vx {

constexpr float LID_SOUND_DELAY = 0.65f;
constexpr float OPENING_SECONDS = 1.5f;
constexpr int HIGHEST_ROLL = 100;

VX_REGISTER(GiftBoxController);

void GiftBoxController::Item::Describe(Fields& f) {
    f.Require("id", id);
    f.Require("Amount", Amount);
    f.Add("StartRate", StartRate);
    f.Add("Min", Min);
    f.Add("Max", Max);
}

void GiftBoxController::Data::Describe(Fields& f) {
    f.Add("GoldCounter", GoldCounter);
    f.Add("DiamondCounter", DiamondCounter);
    f.Add("BallCounter", BallCounter);
}

void GiftBoxController::Describe(Fields& f) {
    f.Add("nameid", nameid);
    f.Require("animator", animator);
    f.Require("items", items);
}

void GiftBoxController::Validate() const {
    // GetItemIndex uses a counter's position as an index into items, so a shorter table would be
    // read past its end.
    Expect(items.size() >= Data().Counters().size(), "items: each of the three counters needs an entry");
}

void GiftBoxController::OpenBox(int count, OnOpened callback) {
    // Read again at each opening, because another box of the same name may have changed the stored
    // counters.
    LoadCounters();
    AudioManager::Instance()->PlaySoundCloseDoor();
    Timer::Schedule(this, LID_SOUND_DELAY, [] { AudioManager::Instance()->PlaySoundOpenChest(); });
    animator->Play("Open");
    Timer::Schedule(this, OPENING_SECONDS, [this, count, callback = std::move(callback)] {
        std::vector<Item> rewards;
        rewards.reserve(count);
        for (int i = 0; i < count; ++i) rewards.push_back(Draw());
        callback(rewards);
    });
}

void GiftBoxController::LoadCounters() {
    _data = {};
    const std::string stored = Platform::Get().settings.GetString(StoreKey());
    if (stored.empty()) return;
    // A damaged record starts afresh, or the box could never be opened.
    try {
        _data = JsonHelper::FromJson<Data>(stored);
    } catch (const std::exception& error) {
        _data = {};
        Log::Warning("{} is unreadable, so its counters start again: {}", StoreKey(), error.what());
    }
}

GiftBoxController::Item GiftBoxController::Draw() {
    const int drawn = GetItemIndex();
    const auto counters = _data.Counters();
    // The drawn entry's counter returns to zero and the others grow: from 4, 0, 7, drawing entry 2
    // leaves 5, 1, 0. Drawing an entry beyond the third raises all three.
    for (int i = 0; i < std::ssize(counters); ++i) *counters[i] = i == drawn ? 0 : *counters[i] + 1;
    Platform::Get().settings.SetString(StoreKey(), JsonHelper::ToJson(_data));
    return items[drawn];
}

int GiftBoxController::GetItemIndex() {
    const int rolled = Roll();
    const auto counters = _data.Counters();
    for (int i = 0; i < std::ssize(counters); ++i) {
        // A due counter overrides the roll. With Max 9 on the first entry, nine draws without it
        // bring its counter to 9, and the tenth gives it whatever was rolled.
        if (*counters[i] == items[i].Max) return i;
    }
    return rolled;
}

int GiftBoxController::Roll() const {
    int roll = Random::Shared().Range(0, HIGHEST_ROLL + 1);
    for (int i = 0; i < std::ssize(items); ++i) {
        // Each weight is taken off until the roll drops below zero. With rates 50, 30 and 20, a
        // roll of 65 becomes 15, then -15, which picks index 1.
        roll -= items[i].StartRate;
        if (roll < 0) return i;
    }
    Log::Info("the gift box's rates add up to less than a roll: any item is given");
    return Random::Shared().Range(0, static_cast<int>(items.size()));
}

}  // namespace vx

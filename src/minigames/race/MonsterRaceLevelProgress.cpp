/*
 * Shows a track's number and its place within a group as large as the entry list. Init places
 * everything at once for the earlier state, then animates the bar and the current entry's fill,
 * and IEFillCurrent ends in an endless pulse. Calling Init again first stops the routine and the
 * pulses.
 */
#include "minigames/race/MonsterRaceLevelProgress.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/ProgressBar.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace vx {

VX_REGISTER(MonsterRaceLevelProgress);

namespace {

constexpr float PULSE_SECONDS = 0.5f;
constexpr float PULSE_GROWTH = 0.1f;

}  // namespace

void LevelProgress::Describe(Fields& f) {
    f.Require("levelHolder", levelHolder);
    f.Require("levelFilter", levelFilter);
    f.Require("levelText", levelText);
}

void MonsterRaceLevelProgress::Describe(Fields& f) {
    f.Require("levelText", levelText);
    f.Add("delayProgressUpdateTime", delayProgressUpdateTime);
    f.Add("updateProgressDuration", updateProgressDuration);
    f.Require("progressBar", progressBar);
    f.Require("levelProgress", levelProgress);
}

void MonsterRaceLevelProgress::Validate() const {
    // Init divides by the entry count minus one, so a single entry would divide by zero.
    Expect(levelProgress.size() >= 2, "a group of tracks needs two entries at least");
}

void MonsterRaceLevelProgress::Init(int level) {
    StopAllRoutines();
    const int n = static_cast<int>(levelProgress.size());
    levelText->SetText("Track " + std::to_string(level + 1));
    // With five entries and level 7, k is 2: the title reads Track 8, the entries read 6 to 10,
    // and the first two are full.
    const int k = level % n;
    _currentLevelProgress = k;
    _currentProgress = static_cast<float>(k) / static_cast<float>(n - 1);
    progressBar->animate = false;
    // Set with animation off, one step behind the target. For k = 2 of five entries the bar jumps
    // to 0.25, then grows to 0.5 below.
    progressBar->SetValue(_currentProgress - 1.0f / static_cast<float>(n - 1));
    for (int i = 0; i < n; ++i) {
        const LevelProgress& entry = levelProgress[i];
        // The pulse loops without end, so it is killed and the scale restored; otherwise an old
        // entry would keep beating.
        Tweens::Kill(*entry.levelHolder);
        entry.levelHolder->SetLocalScale(1);
        entry.levelText->SetText(std::to_string(level - k + i + 1));
        entry.levelFilter->SetFillAmount(i < k ? 1 : 0);
    }
    // The first entry of a group has no earlier step to grow from, so the bar does not animate and
    // the fill starts without delay.
    if (k != 0) {
        progressBar->animate = true;
        progressBar->SetValue(_currentProgress);
    }
    StartRoutine(IEFillCurrent(k != 0));
}

Routine MonsterRaceLevelProgress::IEFillCurrent(bool delayed) {
    if (delayed) co_await Seconds(delayProgressUpdateTime);
    const LevelProgress& entry = levelProgress[_currentLevelProgress];
    Image& filter = *entry.levelFilter;
    Object& holder = *entry.levelHolder;
    Tweens::Value(filter, 0.0f, 1.0f, updateProgressDuration, [&filter](float fill) {
        filter.SetFillAmount(fill);
    }).OnComplete([&holder] {
        Tweens::Scale(holder, 1 + PULSE_GROWTH, PULSE_SECONDS).SetLoops(-1, LoopType::BackAndForth);
    });
}

}  // namespace vx

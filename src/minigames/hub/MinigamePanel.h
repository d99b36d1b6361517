#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"

namespace vx {

class Button;
class Label;
struct MinigameParticipate;

/// One minigame's tile: its lock, its free plays left and the wait for the next one. It only refills the plays of the
/// record it is bound to; the game that starts a play spends it. A tile of a game without free plays shows its lock
/// alone.
class MinigamePanel : public Component {
public:
    Ref<Label> ticketTxt;
    /// May be absent.
    Ref<Label> timerTxt;
    Ref<Object> lockMinigameGO;
    Ref<Button> btnMinigame;

    void Describe(Fields& f) override;

    /// The panel keeps the record by reference; it must outlive the binding.
    void Init(MinigameParticipate& minigameTimeCounter);
    /// Catches up on the time away, then runs one tick.
    void Refresh();
    void SetIsLock(bool isLock);
    /// Ticks the panel every second, until RemoveEvent.
    void AddEvent();
    void RemoveEvent();
    void OnGiftUpdate(DateTime now);

private:
    MinigameParticipate* _minigameTimeCounter = nullptr;
};

}  // namespace vx

#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// The tower's key card. The card shows in the popup at once and the lines follow; only when they end does the bag
/// get it and the elevator change, so that a restart in between gives the card exactly once. Bind the reading
/// stage's start to StartDialogue.
class KeyCardQuestStep : public StoryQuestStep {
public:
    int getItemID = 0;
    int mapID = 0;
    int indoorID = 0;
    std::vector<TextKey> dialogueAfterUpgradeCards;

    void Describe(Fields& f) override;

    void StartDialogue();

protected:
    /// What the card changes once the lines are read.
    virtual void GrantCard() = 0;
};

/// Beats the watch, then the card and floors `indoorLayer1` and `indoorLayer2`.
class Quest19FightNPCStep : public KeyCardQuestStep {
public:
    int indoorLayer1 = 0;
    int indoorLayer2 = 0;

    void Describe(Fields& f) override;

    void OnCompeleteFight();

protected:
    void GrantCard() override;
};

/// Beats the chief guard, then a better card in place of `removeItemID`, and floor `indoorLayer`.
class Quest21FightNPCStep : public KeyCardQuestStep {
public:
    int removeItemID = 0;
    int indoorLayer = 0;

    void Describe(Fields& f) override;

    void OnCompeleteFight();

protected:
    void GrantCard() override;
};

/// A talk, then the last card: `indoorLayerUnlock` opens as `indoorLayerLock` goes from the elevator.
class Quest23MeetNPC : public KeyCardQuestStep {
public:
    int removeItemID = 0;
    int indoorLayerUnlock = 0;
    int indoorLayerLock = 0;

    void Describe(Fields& f) override;

    void OnCompleteTalk();

protected:
    void GrantCard() override;
};

}  // namespace vx

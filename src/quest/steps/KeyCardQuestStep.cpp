/*
 * Gives out the tower's cards through one shared sequence: StartDialogue shows the card, plays the
 * lines, calls the step's own GrantCard and moves the stage on. The three steps differ in what
 * GrantCard does to the bag and to the elevator floors of one building, given by mapID and
 * indoorID. Each also has an operation that ends its fight or talk stage and grants nothing.
 */
#include "quest/steps/KeyCardQuestStep.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Quest19FightNPCStep);
VX_REGISTER(Quest21FightNPCStep);
VX_REGISTER(Quest23MeetNPC);

void KeyCardQuestStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Require("getItemID", getItemID);
    f.Require("mapID", mapID);
    f.Require("indoorID", indoorID);
    f.Add("dialogueAfterUpgradeCards", dialogueAfterUpgradeCards);
    f.Operation("StartDialogue", this, &KeyCardQuestStep::StartDialogue);
}

void KeyCardQuestStep::StartDialogue() {
    // This is display alone: the popup is filled from the item's ID, and the bag is not touched
    // until GrantCard runs.
    ShowReward({ItemEntry(getItemID)});
    PlayDialogue(dialogueAfterUpgradeCards, Guard([this] {
                     // The grant comes before the stage moves on, so a step that has left this
                     // stage has already changed the bag and the elevator.
                     GrantCard();
                     NextQuestStepProgress(true);
                 }));
}

void Quest19FightNPCStep::Describe(Fields& f) {
    KeyCardQuestStep::Describe(f);
    f.Require("indoorLayer1", indoorLayer1);
    f.Require("indoorLayer2", indoorLayer2);
    // Bindings find an operation by this text, so its spelling has to stay as the step's data has
    // it.
    f.Operation("OnCompeleteFight", this, &Quest19FightNPCStep::OnCompeleteFight);
}

void Quest19FightNPCStep::OnCompeleteFight() {
    NextQuestStepProgress(true);
}

void Quest19FightNPCStep::GrantCard() {
    // The first card replaces nothing, so it is added, where the two later steps exchange one card
    // for another.
    BagData().AddItem(getItemID, 1);
    SetElevatorFloor(mapID, indoorID, indoorLayer1, true);
    SetElevatorFloor(mapID, indoorID, indoorLayer2, true);
}

void Quest21FightNPCStep::Describe(Fields& f) {
    KeyCardQuestStep::Describe(f);
    f.Require("removeItemID", removeItemID);
    f.Require("indoorLayer", indoorLayer);
    f.Operation("OnCompeleteFight", this, &Quest21FightNPCStep::OnCompeleteFight);
}

void Quest21FightNPCStep::OnCompeleteFight() {
    NextQuestStepProgress(true);
}

void Quest21FightNPCStep::GrantCard() {
    // The old card goes as the new one comes, so the player does not end up holding both.
    ExchangeItem(removeItemID, getItemID);
    SetElevatorFloor(mapID, indoorID, indoorLayer, true);
}

void Quest23MeetNPC::Describe(Fields& f) {
    KeyCardQuestStep::Describe(f);
    f.Require("removeItemID", removeItemID);
    f.Require("indoorLayerUnlock", indoorLayerUnlock);
    f.Require("indoorLayerLock", indoorLayerLock);
    f.Operation("OnCompleteTalk", this, &Quest23MeetNPC::OnCompleteTalk);
}

void Quest23MeetNPC::OnCompleteTalk() {
    NextQuestStepProgress(true);
}

void Quest23MeetNPC::GrantCard() {
    ExchangeItem(removeItemID, getItemID);
    // One floor opens and another closes in the same grant: with indoorLayerUnlock 5 and
    // indoorLayerLock 3, floor 5 is switched on and floor 3 off. The two must differ, because the
    // later call would switch the same floor off again.
    SetElevatorFloor(mapID, indoorID, indoorLayerUnlock, true);
    SetElevatorFloor(mapID, indoorID, indoorLayerLock, false);
}

}  // namespace vx

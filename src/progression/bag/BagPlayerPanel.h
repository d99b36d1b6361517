#pragma once

#include "engine/scene/Component.h"

namespace vx {

class BagCardItemPanel;
class BagScreen;

/// The bag's equipment tab: the four slots of what the player wears, above the grid of what is not worn, and the
/// dressed player on the preview stage. A grid card is put on, swapping out what its slot held; a slot is taken off,
/// except the skin, which is only ever swapped. Each change goes straight to the worn ids of the user record.
class BagPlayerPanel : public Component {
public:
    Ref<BagScreen> bagScreen;
    Ref<BagCardItemPanel> hatSlot;
    Ref<BagCardItemPanel> skinSlot;
    Ref<BagCardItemPanel> rodSlot;
    Ref<BagCardItemPanel> vehicleSlot;
    /// False only while a card moves.
    bool canAction = true;

    void Describe(Fields& f) override;
    void Validate() const override;

    void Init();
    /// The preview wears what the user record says.
    void RefreshCharacter();
    /// The click gate of every slot and grid card: only on the equipment tab, and not during a move.
    bool CanClickItem() const;
    /// Puts on the piece of a grid card.
    void Select(BagCardItemPanel& card);
    /// Takes off the piece of a slot.
    void Unselect(BagCardItemPanel& card);
    /// The slot for that piece, emptied into the grid; null for an id that is worn nowhere.
    BagCardItemPanel* GetEmptySlot(int id);

private:
    void OnDisable() override;
    /// Gives the card this panel's callbacks.
    void InitCard(BagCardItemPanel& card, int id);
    /// Moves what the slot holds into the grid's first empty card, which becomes the grid's first.
    void Vacate(BagCardItemPanel& slot, bool clearSlot);
    /// The slot that a piece goes in, or null.
    BagCardItemPanel* SlotOf(int id) const;
    /// The slot shows another piece than the one worn, as when its time ran out while the bag was open.
    bool IsStale(const BagCardItemPanel* slot) const;
};

}  // namespace vx

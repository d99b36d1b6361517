#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vx {

class BagVazuzeCardPanel;
class BagVazuzeDexPanel;

/// The catalogue on a screen of its own: a card for every species and stage, padded to whole rows, with the page of
/// the first recorded card beside it. Cards come from the pool and go back to it on every rebuild.
class VazuzeDexScreen : public Component {
public:
    static constexpr int MIN_CARDS = 12;
    static constexpr int ROW = 4;

    Ref<BagVazuzeDexPanel> vazuzedexPanel;
    Ref<Object> content;
    Template<BagVazuzeCardPanel> vazuzeCardPrefab;
    Ref<BagVazuzeCardPanel> vazuzeSelected;
    std::vector<Ref<BagVazuzeCardPanel>> vazuzeCards;

    void Describe(Fields& f) override;

    void SelectVazuzeDexPanel();
    void ClearAllCard();
    void LoadVazuzeCards();
    void SelectVazuze(BagVazuzeCardPanel& card);
    void OnClick_Back();

    /// The cards of a grid of `count` entries: whole rows of four, at least twelve, always with a spare.
    static int PaddedCount(int count);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx

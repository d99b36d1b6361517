#pragma once

#include <vector>

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;
class RectTransform;

}  // namespace vx

namespace vx::ZKR {

/// A creature card of the battle: a slot whose visible card shows a species at a level, or is hidden when the slot
/// is empty. Enemy creatures not met yet may show a ball in place of their picture.
class MonsterCardBase : public Component {
public:
    static constexpr int NO_CREATURE = -1;
    static constexpr int MAX_LEVEL = 299;
    static constexpr int LEGEND_BADGE = 3;
    static constexpr float FLIGHT_SCALE = 1.4f;

    Ref<Label> levelTxt;
    Ref<Label> attackStatText;
    Ref<Label> healthStatText;
    Ref<Image> monsterIcon;
    /// The ball that stands for a hidden enemy creature.
    Ref<Image> monsterIcon_2;
    Ref<Image> frameImage;
    Ref<Image> typeIcon;
    Ref<Image> plate;
    /// The visible card.
    Ref<RectTransform> card;
    /// Stage 0, 1 and 2, and the legendary badge.
    std::vector<Ref<Image>> levelIcon;
    bool isPlayerCard = false;
    /// The species; negative for an empty slot.
    int id = NO_CREATURE;
    /// Stored, so shown one higher.
    int level = 0;
    /// In the player's collection; -1 for enemy and display cards.
    int uniqueId = NO_CREATURE;

    void Describe(Fields& f) override;
    void Validate() const override;

    virtual void Init(int id, int level, int uniqueId);
    /// Flies the card to a world position in real time, growing and settling on the way, and puts it back on arrival.
    virtual void MoveTo(const Vec3& pos, float time, Action callback);
    virtual void OnClick_Event() {}

    bool IsEmpty() const;
    /// Where the card sits at home.
    Vec3 CardPosition() const;
    Button& Btn() const;

protected:
    void OnCreate() override;

private:
    Vec3 _cardHome{0};
};

}  // namespace vx::ZKR

#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;

/// A card of the enemy's roster on the in-battle panel: waiting, on the field (highlighted) or fainted.
class EnemyCardElement : public Component {
public:
    static constexpr int FAINTED = -1;
    static constexpr int EMPTY = -2;

    Ref<Image> backgroundImg;
    Ref<Image> icon;
    Ref<Image> typeIcon;
    Ref<Label> levelText;
    Ref<Object> iconPanel;
    Ref<Object> diedPanel;
    Ref<Object> selectedPanel;
    int id = EMPTY;
    int level = 0;
    int uniqueId = EMPTY;

    void Describe(Fields& f) override;

    void Init(int uniqueId, int id, int level);
    void Select();
    void Deselect();

private:
    /// The frames of the type icon and the level label.
    void ShowFrames(bool shown);
};

}  // namespace vx

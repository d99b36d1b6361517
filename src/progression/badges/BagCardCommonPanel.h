#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;
class Sprite;

/// A card of the badge and catalogue grids. A blurred card stands for something not held or not seen yet, and
/// ignores taps; one with a negative id only pads the grid.
class BagCardCommonPanel : public Component {
public:
    static constexpr int EMPTY = -1;

    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Object> selected;
    Ref<Object> card;
    Ref<Button> btn;
    int id = EMPTY;
    bool blur = false;

    void Describe(Fields& f) override;

    /// A blurred card draws its icon as a black silhouette.
    void Load(const Asset<Sprite>& sprite, const std::string& name);
    void Select();
    void Unselect();
    /// The card counts, and takes taps.
    bool IsLive() const { return id >= 0 && !blur; }
};

}  // namespace vx

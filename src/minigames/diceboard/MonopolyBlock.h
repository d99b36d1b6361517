#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Image;
class MeshRenderer;

/// The body of a block of the board: a coloured tile with the picture of its reward, or the start sign on block 0.
class MonopolyBlock : public Component {
public:
    /// What bounces when the character lands.
    Ref<Object> root;
    /// Its first material is the block's colour; the second stays as the template has it.
    Ref<MeshRenderer> blockRender;
    Ref<Image> icon;
    Ref<Object> goTxt;
    /// Where the character stands.
    Ref<Object> jumpPoint;

    void Describe(Fields& f) override;

    void Load(int itemID, int quantity, int index);
    void Jump();
};

}  // namespace vx

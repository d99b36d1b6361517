#pragma once

#include "engine/scene/Component.h"

namespace vx {

class BallImage;
class CaiLo;
class MoveComponent;
class SpriteRenderer;

/// One ball of the puzzle. A covered ball hides its colour until it comes to the top.
class SortBall : public Component {
public:
    static constexpr float REVEAL_SECONDS = 0.3f;

    /// An index into the ball theme's pictures; -1 before it is set.
    int color = -1;
    Ref<BallImage> ballImage;
    Ref<SpriteRenderer> image;
    Ref<SpriteRenderer> hide;
    Ref<CaiLo> tubeParent;
    bool isHide = false;

    void Describe(Fields& f) override;

    void setColor(int c);
    int getColor() const { return color; }
    void setBallTheme(BallImage& theme);
    void hideColor();
    /// Only a covered ball: the cover fades away.
    void showColor();
    MoveComponent& getMove() const;

private:
    Routine IEReveal();
    RoutineHandle _reveal;
};

}  // namespace vx

#pragma once

#include <vector>

#include "minigames/ballsort/BaseClass.h"

namespace vx {

class SortBall;
class BoardManager;
class Button;
class SpriteRenderer;
class TubeImage;

/// One tube of the board: a stack of balls, bottom first, and the rule of what may land on it. Its picture has its
/// pivot at the bottom; its tap area is a control on the screen's canvas laid over the picture.
class CaiLo : public BaseClass {
public:
    static constexpr float LIFT_SECONDS = 0.15f;
    static constexpr float DROP_SECONDS = 0.35f;
    static constexpr float BOTTOM_GAP = 0.1f;
    static constexpr float LIFT_GAP = 0.58f;

    Ref<TubeImage> tubeSprites;
    Ref<SpriteRenderer> picture;
    /// The full height: a tube of one colour is complete with this many balls.
    int count = 0;
    /// How many balls it takes now; a bought tube starts at 1.
    int maxHeight = 0;
    float ballDistance = 1.05f;
    std::vector<Ref<SortBall>> listBall;
    Ref<BoardManager> manager;
    int index = 0;

    void Describe(Fields& f) override;

    int ballCount() const { return static_cast<int>(listBall.size()); }
    SortBall* getBall(int i) const;
    SortBall* topBall() const;
    SortBall* upTopBall();
    void downTopBall();
    bool addBall(SortBall& ball, bool anim);
    void doAddBall(SortBall& ball, bool anim);
    void forceAddBall(SortBall& ball);
    void removeBall(SortBall& ball);
    bool checkFinished() const;
    Vec3 ballPosition(int p) const;
    Vec3 topPosition() const { return ballPosition(-1); }
    void setMaxHeight(int h);
    void add1MaxHeight() { setMaxHeight(maxHeight + 1); }
    void setCount(int n);
    bool canBeAdded() const { return maxHeight < count; }
    void setTubeTheme(TubeImage& t);
    void undoBall(SortBall& ball) { doAddBall(ball, true); }
    void ClickTube();

    /// The control that takes this tube's taps, once it has one.
    Button* TapArea() const;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void MakeTapArea();
    void FitTapArea();

    Ref<Button> _tap;
};

}  // namespace vx

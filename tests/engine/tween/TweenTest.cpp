/*
 * Drives tweens with simulated time and checks the values they reach and the callbacks they run.
 * Most of them move one box along X linearly, so the expected position follows from the elapsed
 * time, while letters in a string record which callbacks ran and in which order.
 */
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using Tweens::Axis;

class TweenTest : public EngineTest {
protected:
    Tween Slide(float to, float seconds = 1) { return Tweens::Move(box, Axis::X, to, seconds).SetEase(Ease::Linear); }
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float X() const { return box.Position().x; }

    Object& box = Object::Create("Box");
    std::string notes;
};

TEST_F(TweenTest, EasesAndKeyframesGiveKnownValues) {
    EXPECT_NEAR(Eased(Ease::OutBack, 0.5f), 1.0877f, 1e-4);
    EXPECT_NEAR(Eased(Ease::InOutBack, 0.25f), -0.0997f, 1e-4);
    EXPECT_NEAR(Eased(Ease::OutElastic, 0.5f), 1.015625f, 1e-4);
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.765625f, 1e-4);
    const auto curve = FromJson<Curve>(Json::Parse(R"({"0": 2, "1 InQuad": 4})"));
    // InQuad at 0.5 gives 0.25, so the value is 2 + 0.25 * 2 = 2.5, here after a trip to JSON and
    // back. Past the last key the curve keeps its final value.
    EXPECT_FLOAT_EQ(FromJson<Curve>(ToJson(curve)).Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 4);
    EXPECT_FLOAT_EQ(FromJson<Gradient>(Json::Parse(R"({"0": "#000", "2": "#f00"})")).Evaluate(1).r, 0.5f);
    EXPECT_THAT([] { FromJson<Curve>(Json::Parse(R"({"1": 0, "0": 1})")); }, FailsWith("earlier"));
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndOutlivesDeactivation) {
    const Tween tween = Tweens::Move(box, {6, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note('c'));
    RunFor(0.25);
    // Still within the delay, so the tween will set out from 2 and not from 0.
    box.SetPosition({2, 0, 0});
    box.SetActive(false);
    RunFor(0.75);
    // Half of the second has passed after the delay. The default ease is at 0.75 by then: 2 + 0.75
    // * 4 = 5.
    EXPECT_NEAR(X(), 5, 1e-3);
    RunFor(0.5);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(notes, "c");
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(TweenTest, KillStopsInPlaceAndCompleteRunsTheCompletionOnce) {
    Slide(4).OnComplete(Note('k'));
    RunFor(0.5);
    Tweens::Kill(box);
    RunFor(1);
    EXPECT_NEAR(X(), 2, 1e-3);

    const Tween tween = Slide(8).OnComplete([&] {
        notes += 'c';
        // Completes the tween from inside its own completion, which must neither recurse nor add a
        // second note.
        Tweens::Complete(box);
    });
    Tweens::Complete(box);
    EXPECT_EQ(X(), 8);
    Step();
    tween.Complete();
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, MayBeCompletedFromItsOwnUpdate) {
    Slide(4).OnComplete(Note('c')).OnUpdate([&] {
        // Completing here sets X to 4 in the middle of the tween's own update, and the rest of
        // that update must not put the old value back.
        if (X() > 1) Tweens::Complete(box);
    });
    RunFor(0.5);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, IsDroppedWhenItsTargetIsDestroyedOrPooled) {
    Object& pooled = Pool::Spawn(MakeTemplate("{}"));
    Tweens::Scale(pooled, 2, 0.1f).OnComplete(Note('p'));
    Slide(1, 0.1f).OnComplete(Note('d'));
    Pool::Despawn(pooled);
    box.Destroy();
    RunFor(0.2);
    // Neither completion may run, whether the target was destroyed or went back to the pool.
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, LoopsOfEachKind) {
    for (const auto& [type, x] :
         {std::pair(LoopType::Restart, 1), {LoopType::BackAndForth, 3}, {LoopType::Incremental, 5}}) {
        box.SetPosition(Vec3(0));
        const Tween tween = Slide(4).SetLoops(Tween::FOREVER, type);
        // A quarter into the second loop, Restart is at 1, BackAndForth at 4 - 1 = 3 and
        // Incremental at 4 + 1 = 5.
        RunFor(1.25);
        EXPECT_NEAR(X(), x, 1e-3);
        tween.Complete();
        EXPECT_FALSE(Tweens::IsTweening(box));
    }
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderInEveryLoop) {
    const Tween inner = Tweens::Sequence(box).AppendInterval(1).AppendCallback(Note('b')).Append(Slide(0));
    const Tween outer = Tweens::Sequence(box).AppendCallback(Note('a')).Append(Slide(4));
    // The scaling runs beside the slide, not after it. One loop lasts 3 s: 1 for the slide, 1 for
    // the inner interval and 1 for the slide back to 0.
    outer.Join(Tweens::Scale(box, 3, 0.5f)).Append(inner).SetLoops(3).OnComplete(Note('z'));
    RunFor(0.5);
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3(3)));
    // At 2.75 s the slide back is three quarters done, leaving X at 1. At 3.5 s the second loop is
    // halfway to 4.
    RunFor(2.25);
    EXPECT_NEAR(X(), 1, 1e-3);
    RunFor(0.75);
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(notes, "aba");
    // Completing runs the callbacks still to come in every remaining loop, in order, and then the
    // completion: "aba" gains "babz".
    outer.Complete();
    EXPECT_EQ(notes, "abababz");
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTimeStands) {
    Time::SetScale(0);
    int count = 0;
    // A fixed-step tween stands still as well, since stopped game time brings no fixed steps.
    Slide(4).SetFixedStep();
    Tweens::Field(box, count, 10, 1).SetRealTime();
    RunFor(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(count, 10);
}

TEST_F(TweenTest, JumpsTurnsAndShakes) {
    Tweens::Jump(box, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Tweens::Rotate(box, {0, -720, 0}, 2).SetRelative().SetEase(Ease::Linear);
    Tweens::ShakeScale(box, 1, {.strength = {0, 0.5f, 0}});
    RunFor(0.25);
    // Each of the two jumps takes half a second, so this is the top of the first one, with a
    // quarter of the way to 4 covered.
    EXPECT_THAT(box.Position(), IsNear(Vec3(1, 2, 0)));
    // An eighth of -720 degrees is a quarter turn to the left. Full turns count, or nothing would
    // move.
    EXPECT_THAT(box.Forward(), IsNear(-RIGHT));
    EXPECT_NE(box.LocalScale().y, 1);
    EXPECT_EQ(box.LocalScale().x, 1);
    RunFor(0.75);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace vx

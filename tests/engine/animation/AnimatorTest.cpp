/*
 * Checks how an Animator plays the clips of a set: events, triggers, blends, fades, driven fields,
 * inheritance, and the mistakes found when a set is parsed. Make spawns a puppet with two arms and
 * a lamp around the given set and appends the name of each raised event to a string. The tests
 * then move time by RunFor, Step or Advance and read the parts' positions and fields.
 */
#include "engine/Time.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

class Dimmer : public Component {
public:
    Color color;

    void Describe(Fields& f) override { f.Add("color", color); }
};
VX_REGISTER(Dimmer);

class AnimatorTest : public EngineTest {
protected:
    static std::string Puppet(std::string_view set) {
        // The braces around the set are added here, so tests pass only what goes between them. The
        // lamp starts at y = 5, which shows whether a clip's value replaces a position or is added
        // to it.
        return fmt::format(R"({{"Animator": {{"set": {{{}}}}}, "children": [
            {{"name": "armL"}}, {{"name": "armR"}}, {{"name": "Lamp", "position": [0, 5, 0], "Dimmer": {{}}}}]}})",
                           set);
    }

    Animator& Make(std::string_view set) {
        _puppet = Spawn(Puppet(set));
        auto& animator = _puppet->Require<Animator>();
        // The listener comes after the spawn, so it hears an event at time 0 only because that one
        // waits for the first advance.
        animator.onEvent.Add([this](const std::string& name) { events += name; });
        return animator;
    }

    Object& Part(std::string_view name) const { return *_puppet->Find(name); }

    std::string events;

private:
    Ref<Object> _puppet;
};

TEST_F(AnimatorTest, EachEventComesOnceWhateverTheFrames) {
    for (const int frames : {1, 7, 150}) {
        events.clear();
        Animator& animator = Make(R"("start": "tick", "clips": {
            "tick": {"loop": true, "events": {"0": "a", "0.75": "b", "1": "c"}}})");
        // 2.5 seconds of a one-second loop give a, b, c, then a, b, c, then a. At each loop's end,
        // c at 1 comes before a at 0, even when a single advance passes both ends.
        for (int i = 0; i < frames; ++i) animator.Advance(2.5f / frames);
        EXPECT_EQ(events, "abcabca") << frames;
    }
}

TEST_F(AnimatorTest, ATriggeredStateRaisesItsEventsEvenWhenCutShortAndThenMovesOn) {
    Animator& animator = Make(R"("start": "idle", "transitions": [{"trigger": "Go", "to": "swing", "fade": 0.3}],
        "clips": {"idle": {"loop": true}, "hurt": {"length": 0.2, "next": "idle"},
                  "swing": {"next": "idle", "keepsEvents": true, "events": {"0": "a", "0.1": "b", "1": "c"}}})");
    animator.SetTrigger("Go");
    // A trigger or a state that the set doesn't know is ignored, and the swing goes on.
    animator.SetTrigger("Unknown");
    animator.CrossFade("Unknown", 0);
    RunFor(0.2);
    EXPECT_EQ(animator.State(), "swing");
    // This cuts the swing at 0.2 seconds, after a and b. Its c, due at 1, must still come because
    // of keepsEvents.
    animator.CrossFade("hurt", 0.05f);
    RunFor(3);
    EXPECT_EQ(events, "abc");
    EXPECT_EQ(animator.State(), "idle");
}

TEST_F(AnimatorTest, BlendsByADampedFloatAndFadesBetweenStates) {
    Animator& animator = Make(R"("start": "move", "transitions": [{"when": "Up", "to": "up", "fade": 1}], "clips": {
        "move": {"blendBy": "speed", "blend": {"0": "slow", "2": "fast"}},
        "slow": {"arm*.x": 1}, "fast": {"arm*.x": 5}, "up": {"Lamp.y": 2}})");
    // Damping closes 1 - 1/e of the gap when the step equals the damping time: 0.05 / 0.05 gives
    // 0.632.
    animator.SetFloat("speed", 1, 0.05f, 0.05f);
    EXPECT_NEAR(animator.GetFloat("speed"), 0.632f, 1e-3);
    animator.SetFloat("speed", 1);
    Step();
    // Speed 1 lies midway between the blend's keys 0 and 2, so x is (1 + 5) / 2 = 3. The pattern
    // drives both arms, and the left one gets the negated x.
    EXPECT_THAT(Part("armR").Position(), IsNear(Vec3(3, 0, 0)));
    animator.SetBool("Up", true);
    RunFor(0.5);
    // Halfway through the one-second fade the arm has lost half of its 3, and the lamp has gained
    // half of its 2 on top of 5.
    EXPECT_THAT(Part("armL").Position(), IsNear(Vec3(-1.5f, 0, 0)));
    EXPECT_THAT(Part("Lamp").Position(), IsNear(Vec3(0, 6, 0)));
}

TEST_F(AnimatorTest, DrivesFieldsOnlyWhileAClipDoesAndRestartsWhenEnabled) {
    Animator& animator = Make(R"("start": "dim", "clips": {"rest": {},
        "dim": {"Lamp.Dimmer.color": {"0": "#f00", "1 Linear": "#f000"}, "armL.active": {"0": true, "0.6": false}}})");
    Color& color = Part("Lamp").Require<Dimmer>().color;
    Time::SetScale(0);
    RunFor(1);
    // With the scale at 0 the clip has stood still so far, so the real time counted from here on
    // is its whole age: 0.5 seconds gives half the alpha, and 0.7 is past the key that hides the
    // arm.
    animator.realTime = true;
    RunFor(0.5);
    EXPECT_NEAR(color.a, 0.5f, 1e-3);
    EXPECT_TRUE(Part("armL").IsActive());
    RunFor(0.2);
    EXPECT_FALSE(Part("armL").IsActive());

    animator.Play("rest");
    // Leaving the clip gives the field back the value it had before. Afterwards the animator must
    // not write it again, or the black set by code would be lost.
    EXPECT_EQ(color, WHITE);
    color = BLACK;
    Step();
    EXPECT_EQ(color, BLACK);

    animator.SetEnabled(false);
    animator.SetEnabled(true);
    // Enabling starts again with the start state and writes its first key at once, without a step.
    EXPECT_EQ(color, (Color{1, 0, 0, 1}));
}

TEST_F(AnimatorTest, ASetChangesWhatItInheritsLineByLine) {
    PutData("base.asset", R"({"type": "AnimationSet", "start": "a", "clips": {
        "a": {"length": 2, "with": ["b"], "armL.y": 1, "armR.y": 1}, "b": {}}})");
    // A null removes an inherited line, while the length of 2 and the borrowing of b remain.
    Make(R"("extends": "base", "clips": {"a": {"armL.y": null}, "b": {"armR.y": {"0": 0, "1 Linear": 4}}})");
    RunFor(1);
    EXPECT_EQ(Part("armL").Position().y, 0);
    // After 1 of 2 seconds b is halfway along its own line as well, which gives 2, and that is
    // added to the 1 from a.
    EXPECT_NEAR(Part("armR").Position().y, 3, 1e-3);
}

TEST_F(AnimatorTest, TheBakeNamesEachMistake) {
    // The last case has both events, but done at 0.2 comes before hit at 0.5, so none follows the
    // hit: the needed events must come in the order given.
    const std::pair<const char*, const char*> cases[] = {
        {R"("clips": {"a": {"Lamp.rw": 1}})", "a: Lamp.rw: unknown property"},
        {R"("clips": {"a": {"Lamp.x": {"2": 1}}})", "beyond the clip's length"},
        {R"("clips": {"a": {"Moon.x": 1}})", "drives 'Moon'"},
        {R"("clips": {"a": {"Lamp.Dimmer.hue": 1}})", "no number that can be animated"},
        {R"("clips": {"a": {"with": ["a"]}})", "borrows from itself"},
        {R"("needs": {"states": ["b"]})", "no clip 'b'"},
        {R"("needs": {"triggers": {"Go": ["hit", "done"]}}, "transitions": [{"trigger": "Go", "to": "a"}],
            "clips": {"a": {"events": {"0.2": "done", "0.5": "hit"}}})",
         "Go: 'a' lacks the event 'done'"},
    };
    for (const auto& [set, cause] : cases) {
        const Json json = Json::Parse(Puppet(set));
        // Parsing alone must report the mistake, with no object spawned.
        EXPECT_THAT([&] { ObjectTree::Parse(json, true); }, FailsWith(cause));
    }
}

}  // namespace
}  // namespace vx

/*
 * Runs coroutines through the engine's frame loop and reads their progress from a shared text or
 * counter. A routine belongs to the component that starts it, so the tests switch off, hide or
 * destroy that owner and its parent, then step frames to see what still runs.
 */
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Routine IEAppendAfter(Wait wait, std::string* text, std::string letter) {
    co_await wait;
    *text += letter;
}

// The first step runs inside StartRoutine, later ones once a frame. eachStep comes before the
// increment, so it sees the number of steps already finished.
Routine IECount(int* count, Action eachStep = {}) {
    for (;;) {
        Call(eachStep);
        ++*count;
        co_await NextFrame();
    }
}

Task<std::string> IEFetch(std::string word) {
    co_await NextFrame();
    Expect(!word.empty(), "nothing to fetch");
    co_return word;
}

Routine IEFetchAll(std::string* text, RoutineHandle other) {
    *text += co_await IEFetch("a word too long to be stored inside the string ");
    co_await other;
    *text += "then ";
    *text += co_await IEFetch("");
    *text += "never";
}

class RoutineTest : public EngineTest {
protected:
    Object& parent = Object::Create("Parent");
    Component& owner = Object::Create("Owner", &parent).Add<Component>();
    std::string text;
    int count = 0;
};

TEST_F(RoutineTest, DiesForGoodWithItsOwnersParentButNotWithItsSwitch) {
    const RoutineHandle routine = owner.StartRoutine(IECount(&count));
    EXPECT_EQ(count, 1);
    owner.SetEnabled(false);
    Step();
    EXPECT_EQ(count, 2);

    parent.SetActive(false);
    EXPECT_TRUE(routine.IsDone());
    // A routine started under an inactive parent is done at once without a first step, as count
    // stays 2.
    EXPECT_TRUE(owner.StartRoutine(IECount(&count)).IsDone());
    parent.SetActive(true);
    Step(3);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, TheStepThatDestroysItsOwnerStillFinishes) {
    owner.StartRoutine(IECount(&count, [&] {
        // True in the third step. The increment after the callback still runs, giving 3, and no
        // fourth step follows.
        if (count == 2) parent.DestroyNow();
    }));
    Step(5);
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, WaitsDueTogetherResumeInTheOrderBegunAndOnlyGameTimeStops) {
    owner.StartRoutine(IEAppendAfter(EndOfFrame(), &text, "e"));
    owner.StartRoutine(IEAppendAfter(Seconds(0.1f), &text, "g"));
    owner.StartRoutine(IEAppendAfter(RealSeconds(0.01), &text, "r"));
    owner.StartRoutine(IEAppendAfter(Until([] { return true; }), &text, "c"));
    StartTask(IEAppendAfter(NextFrame(), &text, "f"));
    Time::SetScale(0);
    Step(30);
    EXPECT_EQ(text, "rcfe");

    // At double speed 0.1 game seconds take 0.05 s of frame time, which the third step reaches.
    Time::SetScale(2);
    Step(2);
    EXPECT_EQ(text, "rcfe");
    Step();
    EXPECT_EQ(text, "rcfeg");
}

TEST_F(RoutineTest, NestedTasksPassOnResultsAndFailures) {
    const RoutineHandle other = owner.StartRoutine(IECount(&count));
    const RoutineHandle routine = owner.StartRoutine(IEFetchAll(&text, other));
    Step(5);
    EXPECT_THAT(text, testing::EndsWith("string "));
    // Stopping the awaited routine also releases the one waiting for it; the empty word then
    // fails, so "never" is not added.
    other.Stop();
    Step(5);
    EXPECT_THAT(text, testing::EndsWith("then "));
    EXPECT_TRUE(routine.IsDone());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing to fetch")));
}

}  // namespace
}  // namespace vx

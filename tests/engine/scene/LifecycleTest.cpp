/*
 * Follows objects and components from creation to destruction, including pooling, scene loading
 * and changes of parent. Witness components append each hook they receive to one journal shared
 * through a service, and the tests compare that text after every action. Reading the journal
 * empties it, so each comparison covers only the hooks since the last reading, and the order of
 * the readings matters.
 */
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

struct Journal {
    std::string text;
};

std::string TakeJournal() {
    // The exchange hands out the text and leaves an empty one behind in one go.
    return std::exchange(Service<Journal>().text, {});
}

/// Writes "name.hook " into the journal for each hook.
class Witness : public Component {
public:
    bool ticks = false;
    bool hidesWhenEnabled = false;
    Ref<Object> watched;
    Action whenDestroyed;

    void Describe(Fields& f) override {
        f.Add("ticks", ticks);
        f.Add("hidesWhenEnabled", hidesWhenEnabled);
        f.Add("watched", watched);
    }

    void Note(const char* hook) const { Service<Journal>().text += fmt::format("{}.{} ", GetObject().name, hook); }
    void Ping() { Note("ping"); }

private:
    void OnCreate() override { Note("create"); }
    // The note comes before the hiding, so "enable" stands ahead of the "disable" that SetActive
    // causes from within this hook.
    void OnEnable() override {
        Note("enable");
        if (hidesWhenEnabled) SetActive(false);
    }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Tick("fixed"); }
    void OnUpdate() override { Tick("update"); }
    void OnLateUpdate() override { Tick("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        Call(whenDestroyed);
    }

    void Tick(const char* hook) const {
        // With ticks off, watched is not looked at, so a witness without one can still be updated.
        // With ticks on, a stale watched raises an error here, before the note is written.
        if (ticks && watched->IsActive()) Note(hook);
    }
};
VX_REGISTER(Witness);

class LifecycleTest : public EngineTest {
protected:
    // Drops whatever an earlier test may have left in the shared journal.
    LifecycleTest() { TakeJournal(); }
};

TEST_F(LifecycleTest, HooksRunInOrderInsideTheCallAndOnlyOnARealChange) {
    // The object a watches itself through ".". The component of c is disabled, so it is created
    // but neither enabled nor started. The object d is inactive itself, so it gets no hook at all,
    // not even create.
    Object& a = Spawn(R"({"name": "a", "active": false, "Witness": {"ticks": true, "watched": "."}, "children": [
        {"name": "b", "Witness": {}}, {"name": "c", "Witness": {"enabled": false}},
        {"name": "d", "active": false, "Witness": {}}]})");
    EXPECT_EQ(TakeJournal(), "");
    a.SetActive(true);
    a.SetActive(true);
    EXPECT_EQ(TakeJournal(), "a.create b.create c.create a.enable b.enable ");
    // One and a half fixed steps of time hold just one whole step, hence a single "fixed". The
    // starts come before it.
    engine->Step(Time::FIXED_STEP * 1.5);
    EXPECT_EQ(TakeJournal(), "a.start b.start a.fixed a.update a.late ");
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_EQ(TakeJournal(), "a.disable b.disable a.enable b.enable ");

    const Ref<Object> child = a.Child(0);
    // Stopped time takes "fixed" out of the next step, while update and late update still run.
    Time::SetScale(0);
    a.Destroy();
    // Destroy only marks the object. It lives through the coming step and goes at its end, with
    // all disables ahead of the first destroy. The never enabled c is destroyed too, but d, which
    // was never created, hears nothing.
    EXPECT_TRUE(child);
    Step();
    EXPECT_EQ(TakeJournal(), "a.update a.late a.disable b.disable a.destroy b.destroy c.destroy ");
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, AnObjectMayHideItselfWhileBeingEnabled) {
    Spawn(R"({"name": "a", "Witness": {"hidesWhenEnabled": true}, "children": [{"name": "b", "Witness": {}}]})");
    Step();
    EXPECT_EQ(TakeJournal(), "a.create b.create a.enable a.disable ");
}

TEST_F(LifecycleTest, AStaleReferenceEndsOnlyItsHook) {
    Object& a = Spawn(R"({"name": "a", "Witness": {"ticks": true, "watched": "x"}, "children": [{"name": "x"}]})");
    a.Child(0).DestroyNow();
    // A reference must not mistake the newcomer for the object it once pointed to, even if both
    // use the same storage.
    Object::Create("takes the freed slot");
    Step();
    EXPECT_THAT(TakeErrors(), testing::Each("Witness on untitled/a: used an empty reference to Object"));
    EXPECT_EQ(TakeJournal(), "a.create a.enable a.start ");
}

TEST_F(LifecycleTest, CallbacksSurviveChangesWhileRaisedAndDropDestroyedOwners) {
    auto& a = Object::Create("a").Add<Witness>();
    auto& b = Object::Create("b").Add<Witness>();
    Callbacks<> list;
    list.Add(&a, &Witness::Ping);
    // The list holds Ping, this function and Ping again. Raised, it notes the first Ping, then
    // this function removes both Pings, so the last is skipped, and adds one for b that must wait
    // for the next raise.
    list.Add(&a, [&] {
        list.Remove(&a, &Witness::Ping);
        list.Add(&b, &Witness::Ping);
    });
    list.Add(&a, &Witness::Ping);
    TakeJournal();
    list.Raise();
    EXPECT_EQ(TakeJournal(), "a.ping ");

    a.GetObject().DestroyNow();
    TakeJournal();
    // The function belonged to a and went with it. Had it run again, b would have been added a
    // second time.
    list.Raise();
    EXPECT_EQ(TakeJournal(), "b.ping ");
}

TEST_F(LifecycleTest, ThePoolCreatesOnceRestoresThePoseAndForgetsAStaleDelay) {
    const Template<> original = MakeTemplate(R"({"name": "a", "scale": 2, "Witness": {}})");
    Object& first = Pool::Spawn(original);
    first.SetLocalScale(0);
    // The delayed return is still pending when the next line returns the object at once. A third
    // return changes nothing; otherwise the same object could be handed out twice, which the
    // EXPECT_NE below rules out.
    Pool::Despawn(first, 1);
    Pool::Despawn(first);
    Pool::Despawn(first);
    EXPECT_EQ(&Pool::Spawn(original), &first);
    EXPECT_EQ(TakeJournal(), "a.create a.enable a.disable a.enable ");
    EXPECT_EQ(first.LocalScale(), Vec3(2));
    EXPECT_NE(&Pool::Spawn(original), &first);
    // Runs past the one second of the old delay, which must not take away the object now that it
    // is in use again.
    RunFor(2);
    EXPECT_TRUE(first.IsActive());

    Pool::Despawn(first, 0.5f);
    RunFor(0.6);
    EXPECT_FALSE(Pool::IsSpawned(first));
    // Destroys an object that is waiting in the pool. The next spawn has to pass over it and give
    // a live one.
    first.DestroyNow();
    EXPECT_TRUE(Pool::Spawn(original).IsActiveInHierarchy());
}

TEST_F(LifecycleTest, AChildReturnedToThePoolByADestroyHookIsSpared) {
    Object& parent = Spawn(R"({"name": "a", "Witness": {}})");
    Object& child = Pool::Spawn(MakeTemplate(R"({"name": "b", "Witness": {}})"), &parent);
    // The hook runs after both objects were disabled but before b is destroyed. Returning b to the
    // pool at that moment takes it out of the destruction, so no "b.destroy" follows.
    parent.Require<Witness>().whenDestroyed = [&] { Pool::Despawn(child); };
    TakeJournal();
    parent.DestroyNow();
    EXPECT_EQ(TakeJournal(), "a.disable b.disable a.destroy ");
}

TEST_F(LifecycleTest, ScenesReplaceOrStackAndSparePersistentObjects) {
    for (const char* name : {"one", "two", "top"})
        PutData(fmt::format("scenes/{}.template", name), R"({"Witness": {}})");
    const Ref<Object> kept = Object::Create("kept");
    const Ref<Object> lost = Object::Create("lost");
    kept->Persist();
    Scenes::Load("one");
    const auto held = Scenes::Load("two");
    // Holds "two" back: through five steps "one" stays in place and the load does not count as
    // done.
    held->allowActivation = false;
    Step(5);
    EXPECT_EQ(TakeJournal(), "one.create one.enable one.start ");
    EXPECT_FALSE(held->IsDone());

    held->allowActivation = true;
    Scenes::Load("top", LoadSceneMode::Additive);
    // A scene that does not exist ends its load as done and failed with one error, and the loads
    // queued before it still go through.
    const auto missing = Scenes::Load("nowhere");
    Step(3);
    EXPECT_EQ(TakeJournal(),
              "one.disable one.destroy two.create two.enable two.start top.create top.enable top.start ");
    EXPECT_EQ(Scenes::ActiveName(), "two");
    EXPECT_TRUE(missing->IsDone() && missing->HasFailed());
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_TRUE(kept && !lost);
}

TEST_F(LifecycleTest, PosesSurviveReparentingZeroScalesAndOddDirections) {
    Object& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    Object& child = Spawn(R"({"position": [5, 0, 0], "rotation": [10, 20, 30]})");
    EXPECT_THAT(parent.Forward(), IsNear(RIGHT));
    child.SetParent(&parent);
    // Taking a parent that is moved, turned and scaled by 2 keeps the child's pose in the world.
    EXPECT_THAT(child.Position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_THAT(child.Euler(), IsNear(Vec3(10, 20, 30)));
    EXPECT_THAT(child.Scale(), IsNear(Vec3(1)));

    child.SetForward(UP);
    // A zero vector has no direction, so the child keeps facing up.
    child.SetForward(Vec3(0));
    EXPECT_THAT(child.Forward(), IsNear(UP));
    parent.SetLocalScale(0);
    // Under a zero scale every local position lands on the parent, so 7 cannot be reached. The
    // child must end up there rather than at a position that is not a number.
    child.SetPosition(Vec3(7));
    EXPECT_THAT(child.Position(), IsNear(parent.Position()));
}

}  // namespace
}  // namespace vx

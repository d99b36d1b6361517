/*
 * Drives the scene loader through overlapping, failing and repeated requests and checks the order
 * of what happens. Scene managers and callbacks append lines to one shared Story, which Told()
 * hands over and empties, so each check sees only what came since the last one. IsClear() then
 * tells whether the loader has given the screen back. Requests only queue work, so the tests must
 * let time pass with Step or RunFor.
 */
#include "core/startup/SingletonSceneManager.h"
#include "core/template/SceneManager.h"
#include "engine/Time.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "support/EngineTest.h"

namespace vx {

using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;

/// Notes every call that it gets under its object's name.
class NotingSceneManager : public SceneManagerBase {
    void Note(const std::string& call) const { Service<Story>().push_back(GetObject().name + " " + call); }
    // Recording the scale shows that game time is stopped while a scene starts.
    void StartScene() override { Note(fmt::format("start at scale {}", Time::Scale())); }
    void EndScene() override { Note("end"); }
    void EnableScene() override { Note("enable"); }
    void DisableScene() override { Note("disable"); }
};
VX_REGISTER(NotingSceneManager);

class SceneLoaderTest : public EngineTest {
protected:
    // The loader member is created before this body runs; the templates only need to exist by the
    // time a test asks for a scene.
    SceneLoaderTest() {
        for (const char* name : {"gameplay", "digging", "monster-race"}) {
            PutData(fmt::format("scenes/{}-scene.template", name),
                    fmt::format(R"({{"children": [{{"name": "{}", "NotingSceneManager": {{}}}}]}})", name));
        }
    }

    static Story Told() { return std::exchange(Service<Story>(), {}); }
    // The line is captured by value because the action may run long after Tell has returned.
    static Action Tell(std::string line) {
        return [line] { Service<Story>().push_back(line); };
    }
    // A transparent image alone isn't enough: it could still swallow touches, or the icon could
    // still be showing.
    bool IsClear() const {
        return loader.fadeImage->Alpha() == 0 && !loader.fadeImage->touchTarget && !loader.loadingIcon->IsActive();
    }

    SingletonSceneManager& loader = Spawn(R"({"SingletonSceneManager": {"fadeImage": "Fade", "loadingIcon": "Icon"},
        "children": [{"name": "Fade", "Image": {"color": "#0000", "touchTarget": false}}, {"name": "Icon", "active": false}]})")
                                        .Require<SingletonSceneManager>();
};

TEST_F(SceneLoaderTest, OverlappingTransitionsRunInOrderAndTellEachManager) {
    loader.LoadSingleGameplayScene();
    // Asked for before the first load has had a frame, so it must wait for that one. Of its two
    // callbacks only "completed" is told, as the race is unloaded with the outcome Complete.
    loader.LoadAdditiveMonsterRaceScene(Tell("returned"), Tell("completed"));
    Step(10);
    loader.UnloadAdditiveMonsterRaceScene(SingletonSceneManager::RaceOutcome::Complete);
    RunFor(2);
    EXPECT_THAT(Told(), ElementsAre("gameplay start at scale 0", "gameplay disable", "monster-race start at scale 0",
                                    "gameplay enable", "monster-race end", "completed"));
    EXPECT_EQ(loader.CurrentScene(), "gameplay-scene");
    EXPECT_FALSE(Scenes::Find("monster-race-scene"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsClear());
}

TEST_F(SceneLoaderTest, TheCurrentSceneOrABrokenOneLiftsTheFadeAgain) {
    loader.LoadSingleGameplayScene();
    RunFor(2);
    // Throws away the lines of the first load so that the next check covers only the repeated
    // request.
    Told();
    loader.LoadSingleGameplayScene();
    RunFor(2);
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_TRUE(IsClear());

    // This template can't be parsed. The running scene is disabled before the failure shows, so it
    // has to be enabled again and remain the current one.
    PutData("scenes/digging-scene.template", "{");
    loader.LoadAdditiveDiggingScene();
    RunFor(2);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_THAT(Told(), ElementsAre("gameplay disable", "gameplay enable"));
    EXPECT_EQ(loader.CurrentScene(), "gameplay-scene");
    EXPECT_TRUE(IsClear());
}

TEST_F(SceneLoaderTest, JobsAskedForDuringTheFadeInShareItAndEachCompleteOnce) {
    const AsyncHandle slow = MakeAsyncHandle();
    // The second argument is called when the job is over, the third when it starts, which happens
    // only once the screen is covered.
    loader.DoCustomAsyncOperationFade([&] { return slow; }, Tell("first done"), Tell("first"));
    RunFor(0.3);
    const float alpha = loader.fadeImage->Alpha();
    loader.DoCustomAsyncOperationFade([]() -> AsyncHandle { Fail("broken"); }, Tell("second done"));
    // An unchanged alpha shows that the second request joins the running fade and doesn't restart
    // it.
    EXPECT_EQ(loader.fadeImage->Alpha(), alpha);
    EXPECT_THAT(Told(), IsEmpty());

    RunFor(2);
    EXPECT_THAT(Told(), ElementsAre("first"));
    // The cover stays up while the first handle is open, and the second job's end isn't told yet
    // either.
    EXPECT_EQ(loader.fadeImage->Alpha(), 1);
    slow->Complete();
    RunFor(1);
    // A job that throws still gets its completion call, besides one logged error, so whoever waits
    // for it isn't left hanging.
    EXPECT_THAT(Told(), ElementsAre("first done", "second done"));
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_TRUE(IsClear());
}

TEST_F(SceneLoaderTest, TouchesStayBlockedWhileAnythingRuns) {
    const AsyncHandle slow = MakeAsyncHandle();
    // Unlike the fade, the top bar starts its job at once, without waiting for a covered screen.
    loader.DoCustomAsyncOperationTopLoadBar([&] { return slow; }, {}, Tell("started"));
    EXPECT_THAT(Told(), ElementsAre("started"));
    loader.DoCustomAsyncOperationFade({});
    RunFor(2);
    EXPECT_TRUE(loader.fadeImage->touchTarget) << "the fade is over, but the other queue is not";

    // Interrupting a fade calls its callback immediately, so "cut short" is told without any time
    // passing.
    loader.DoFadeOut(Tell("cut short"));
    loader.DoFadeIn({});
    EXPECT_THAT(Told(), ElementsAre("cut short"));
    slow->Complete();
    RunFor(1);
    EXPECT_TRUE(loader.fadeImage->touchTarget) << "the queue is over, but the fade is not";
    // The fade-in left the screen covered, and only an explicit fade-out frees the touches now
    // that no job remains.
    loader.DoFadeOut({});
    RunFor(1);
    EXPECT_TRUE(IsClear());
}

}  // namespace vx

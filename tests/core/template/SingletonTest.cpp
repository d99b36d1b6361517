/*
 * Checks the life of the singleton templates and of timers: who creates the instance, which copy
 * stays, what a data asset falls back to, and when pending work is dropped. Small local types
 * stand in for real managers and count or mark the calls they get.
 */
#include "core/template/AutoSingleton.h"
#include "core/template/SceneManager.h"
#include "core/template/SingletonSO.h"
#include "core/template/Timer.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

struct Keeper : AutoSingleton<Keeper> {
    void OnCreatedSingleton() override { ++created; }
    int created = 0;
};

struct Stagehand : SceneManager<Stagehand> {};

}  // namespace

struct LedgerSO : SingletonSO<LedgerSO> {
    void Describe(Fields& f) override { f.Add("pages", pages); }
    // -1 differs from both the field's default of 0 and the 7 in the asset, so the tests can tell
    // a created ledger from a loaded one.
    void OnCreate() override { pages = -1; }
    int pages = 0;
};
VX_REGISTER(LedgerSO);

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstCopyServesUntilItIsDestroyed) {
    EXPECT_FALSE(Stagehand::Instance());
    const Ref<Keeper> first = Keeper::Instance();
    EXPECT_EQ(first->GetObject().name, TypeName(typeid(Keeper)));

    const Ref<Keeper> second = Object::Create("Second").Add<Keeper>();
    // The second copy never gets OnCreatedSingleton, and it goes by the next step; until then both
    // exist.
    EXPECT_EQ(second->created, 0);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->created, 1);

    first->GetObject().DestroyNow();
    // Asked through CheckIfExist, because Instance() would create a new Keeper.
    EXPECT_FALSE(Keeper::CheckIfExist());
}

TEST_F(SingletonTest, ADataAssetIsLoadedByItsClassName) {
    PutData("LedgerSO.asset", R"({"type": "LedgerSO", "pages": 7})");
    EXPECT_EQ(LedgerSO::Instance()->pages, 7);
    EXPECT_FALSE(LedgerSO::Instance()->IsMissing());
}

TEST_F(SingletonTest, AnEmptyDataAssetStandsInForAMissingOne) {
    EXPECT_EQ(LedgerSO::Instance()->pages, -1);
    EXPECT_TRUE(LedgerSO::Instance()->IsMissing());
}

TEST_F(SingletonTest, ASecondInitialisationAbandonsTheFirst) {
    auto& manager = Object::Create("Manager").Add<Stagehand>();
    const AsyncHandle first = manager.InitAsync();
    const AsyncHandle second = manager.InitAsync();
    EXPECT_FALSE(second->IsDone());
    Step();
    EXPECT_TRUE(second->IsDone());
    // The first handle stays unfinished for good, so code that waits on it does not run on beside
    // the second initialisation.
    EXPECT_FALSE(first->IsDone());
}

TEST_F(SingletonTest, ATimerFollowsItsClockAndDiesWithItsOwner) {
    Keeper* owner = Keeper::Instance().Get();
    std::string ran;
    Time::SetScale(0);
    // A delay of 0 runs inside the call itself, before any step and even with time stopped.
    Timer::Schedule(owner, 0, [&] { ran += "now "; });
    EXPECT_EQ(ran, "now ");
    Timer::Schedule(owner, 0.5f, [&] { ran += "game "; });
    Timer::Schedule(
        owner, 0.5f, [&] { ran += "real "; }, true);
    Timer::Schedule(owner, 2, [&] { ran += "late "; });
    RunFor(1);
    Time::SetScale(1);
    RunFor(1);
    // The late timer has had 1 of its 2 seconds, as the stopped second did not count. The two that
    // follow would complete it, but its owner is inactive.
    owner->SetActive(false);
    RunFor(2);
    EXPECT_EQ(ran, "now real game ");
}

}  // namespace vx

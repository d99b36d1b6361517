/*
 * Checks lookups by id and the loading of assets by name. LoadInto runs a load as a task and
 * appends its result, so after a Step the list shows what each caller got.
 */
#include "core/data/AddressableAssetManager.h"
#include "core/data/AssetsSO.h"
#include "core/data/TextKey.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using Loaded = std::vector<std::shared_ptr<TextAsset>>;

// The list must outlive the task, which writes to it after waiting.
Routine LoadInto(Loaded* loaded, Asset<TextAsset> asset) {
    const auto result = co_await AddressableAssetManager::LoadAssetAsync(asset);
    loaded->push_back(result);
}

}  // namespace

using RegistryTest = EngineTest;

TEST_F(RegistryTest, AnUnknownIdIsNothingAndGettingItFails) {
    const AssetsSO& assets = *AssetsSO::Instance();
    EXPECT_TRUE(assets.IsBallItem(ItemID::Ball_0));
    EXPECT_FALSE(assets.IsBoxItem(ItemID::Ball_0));
    EXPECT_FALSE(assets.IsHatItem(ItemID::Ball_0));
    EXPECT_FALSE(assets.IsBadgesAsset(-1));
    EXPECT_FALSE(assets.IsBadgesAsset(assets.GetBadgesAssetCount()));
    EXPECT_THAT([&] { assets.GetItemAsset(999); }, FailsWith("there is no item 999"));

    EXPECT_TRUE(FromJson<TextKey>("Monster_Des_2", {.checking = true}));
    EXPECT_THAT([] { FromJson<TextKey>("Nonsense", {.checking = true}); }, FailsWith("there is no text 'Nonsense'"));
}

TEST_F(RegistryTest, LoadsAreSharedAndCachedButFailuresAreNot) {
    const Asset<TextAsset> note("note");
    Loaded loaded;
    StartTask(LoadInto(&loaded, note));
    Step();
    EXPECT_THAT(std::exchange(loaded, {}), testing::ElementsAre(nullptr));
    EXPECT_EQ(TakeErrors().size(), 1);

    // The file appears only now, so a remembered failure would make these loads fail too.
    PutData("note.bytes", "hello");
    StartTask(LoadInto(&loaded, note));
    StartTask(LoadInto(&loaded, note));
    Step();
    // The first two loads overlap and this one comes after them, yet all three get the same
    // object.
    StartTask(LoadInto(&loaded, note));
    ASSERT_THAT(loaded, testing::ElementsAre(testing::NotNull(), loaded.at(0), loaded.at(0)));

    // Gives up the test's own references, so from here only the cache keeps the asset alive.
    const std::weak_ptr<TextAsset> watched = std::exchange(loaded, {})[0];
    EXPECT_FALSE(watched.expired());
    AddressableAssetManager::UnloadAsset(note);
    EXPECT_TRUE(watched.expired());
}

}  // namespace vx

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/UserBagDataRuntime.h"
#include "drive/Commands.h"

namespace vx::drive {
namespace {

/// Puts counted items in the bag, as a reward would: pairs of an item id and a count.
Json Stock(Driver& driver, Arguments& arguments) {
    Expect(!arguments.IsEmpty(), "it needs pairs of an item id and a count");
    while (!arguments.IsEmpty()) {
        const int id = static_cast<int>(arguments.Number());
        Expect(AssetsSO::Instance()->IsItemsAsset(id), "{} is no item", id);
        const int count = static_cast<int>(arguments.Number());
        Expect(count > 0, "a count is at least 1");
        BagData().AddItem(id, count);
    }
    driver.Step();
    return {};
}

const bool registered = AddCommand("stock", Stock);

}  // namespace
}  // namespace vx::drive

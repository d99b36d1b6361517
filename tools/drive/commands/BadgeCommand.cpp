#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"

namespace vx::drive {
namespace {

/// Puts badges in the bag, as winning at their gyms would.
Json Badge(Driver& driver, Arguments& arguments) {
    Expect(!arguments.IsEmpty(), "it needs the ids of badges");
    while (!arguments.IsEmpty()) {
        const int id = static_cast<int>(arguments.Number());
        Expect(AssetsSO::Instance()->IsBadgesAsset(id), "{} is no badge", id);
        BagData().AddBadges(id);
    }
    driver.Step();
    return {};
}

const bool registered = AddCommand("badge", Badge);

}  // namespace
}  // namespace vx::drive

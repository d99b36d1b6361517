#include "bake/Rule.h"
#include "base/Error.h"

namespace vx::bake {
namespace {

/// A configuration that loads replaces these three even when it lacks them, with false or 0.
void BakeRemoteConfig(Job& job) {
    const Json values = job.ReadJson(job.Source());
    At("show_open_ads", [&] { values.Get("show_open_ads").AsBool(); });
    for (const char* key : {"time_show_inters", "time_Show_UpgradeAdsBtn"})
        At(key, [&] { values.Get(key).AsNumber(); });
    job.Write(job.Id() + ".config", values.Dump());
}

const bool registered = AddRule({.suffix = ".config.json", .bake = BakeRemoteConfig, .code = {"tools/bake/services"}});

}  // namespace
}  // namespace vx::bake

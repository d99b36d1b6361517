/*
 * Ties the members of the map sources to the names they have in the JSON files, so renaming a
 * string here changes the file format. Members that a source must give are required; the others
 * fall back on the defaults in their structs.
 */
#include "bake/maps/MapSource.h"

#include "engine/fields/Fields.h"

namespace vx::bake {

void GroundKind::Describe(Fields& f) {
    f.Add("color", color);
    f.Add("edge", edge);
    f.Add("side", side);
    f.Add("bandHeight", bandHeight);
    f.Add("lift", lift);
    f.Add("material", material);
    f.Add("square", square);
    f.Add("water", water);
    f.Add("scatter", scatter);
}

void DecorKind::Describe(Fields& f) {
    // Left as raw JSON because it may be one number or a pair.
    f.Add("solid", solid);
    f.Add("useTemplate", useTemplate);
}

void MapSet::Describe(Fields& f) {
    f.Require("type", type);
    f.Require("grounds", grounds);
    f.Add("decor", decor);
}

void LegendEntry::Describe(Fields& f) {
    f.Require("ground", ground);
    f.Add("level", level);
    f.Add("solid", solid);
    f.Add("ramp", ramp);
    f.Add("decor", decor);
    f.Add("yaw", yaw);
    // Optional, so that an empty list, meaning no scatter, differs from an absent one, which
    // leaves the ground's own.
    f.Add("scatter", scatter);
}

void PlacedDecor::Describe(Fields& f) {
    f.Require("key", key);
    f.Require("at", at);
    f.Add("y", y);
    f.Add("yaw", yaw);
    f.Add("scale", scale);
    f.Add("to", to);
    f.Add("count", count);
}

void PlaceSource::Describe(Fields& f) {
    f.Add("kind", kind);
    f.Add("origin", origin);
    f.Add("start", start);
    f.Add("startYaw", startYaw);
    f.Add("music", music);
    f.Require("legend", legend);
    f.Require("grid", grid);
    f.Add("decor", decor);
    f.Add("things", things);
}

}  // namespace vx::bake

#pragma once

#include <map>
#include <optional>

#include "bake/Job.h"
#include "engine/math/Math.h"

namespace vx {
class Fields;
}

namespace vx::bake {

/// How a model's icon is framed.
struct IconFraming {
    float yaw = 25;
    float pitch = 12;
    float roll = 0;
    float zoom = 1;
    /// Frames only what hangs from this joint, as a portrait does with "head".
    std::string focus;
    int size = 256;

    void Describe(Fields& f);
};

/// A model's source, merged with its folder's defaults and with the models that it extends.
struct Recipe {
    /// Nothing for a model that is only there to be extended.
    static std::optional<Recipe> Read(Job& job);

    std::string plan;
    std::optional<std::string> animation;
    Json palette = Json::Members{};
    Json::Array shapes;
    float scale = 1;
    float outline = 0;
    float detail = 1;
    int triangles = 6000;
    /// The strength of the darkening where shapes meet.
    float shade = 1;
    Json material;
    Json materials = Json::Members{};
    std::vector<std::string> sockets;
    std::optional<IconFraming> icon;
    std::map<std::string, IconFraming> icons;

    void Describe(Fields& f);
};

/// Replaces "$name", alone or at the start of a text such as "$fur-20", with that member of `params`.
Json Substitute(Json json, const Json& params);
/// Sets the members of `changes` on `target`; null removes one.
void Overlay(Json& target, const Json& changes);

}  // namespace vx::bake

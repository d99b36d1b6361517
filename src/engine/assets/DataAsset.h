#pragma once

#include "engine/assets/Assets.h"

namespace vx {

class Fields;
class Json;
struct ReadOptions;

/// A record of authored values in a file of its own, NAME.asset.json, whose member "type" names its class.
/// A subclass lists its fields in Describe and is named once with VX_REGISTER.
class DataAsset : public Resource {
public:
    static constexpr std::string_view EXTENSION = ".asset";
    static std::shared_ptr<DataAsset> Load(const std::string& bytes);
    /// Makes the class that "type" names, or else `defaultType`, and fills it.
    static std::shared_ptr<DataAsset> Parse(Json json, const ReadOptions& options,
                                            const std::type_info* defaultType = nullptr);

    virtual void Describe(Fields&) {}
    /// Throws when the authored values break a rule. The baker calls it.
    virtual void Validate() const {}
};

}  // namespace vx

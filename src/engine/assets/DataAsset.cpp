/*
 * Builds a data asset from JSON: its "type", or else the default type, picks the class to create,
 * and the fields are then read into that object.
 */
#include "engine/assets/DataAsset.h"

#include "engine/fields/Fields.h"

namespace vx {

std::shared_ptr<DataAsset> DataAsset::Load(const std::string& bytes) {
    return Parse(Json::Parse(bytes), {.strict = true});
}

std::shared_ptr<DataAsset> DataAsset::Parse(Json json, const ReadOptions& options, const std::type_info* defaultType) {
    const Json type = json.Take("type");
    Expect(!type.IsNull() || defaultType, "'type' is missing");
    const std::shared_ptr<DataAsset> asset =
        type.IsNull() ? Registry<DataAsset>::Create(*defaultType) : Registry<DataAsset>::Create(type.AsText());
    ReadJson(*asset, json, options);
    // Comes after ReadJson, because the rules are checked on the values just read.
    if (options.checking) asset->Validate();
    return asset;
}

}  // namespace vx

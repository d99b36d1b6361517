#pragma once

#include "core/services/Translations.h"
#include "engine/assets/DataAsset.h"

namespace vx {

/// A text as an asset of its own, which works before the tables are read. One is baked for every text.
class LocalizationData : public DataAsset, public Translations {
public:
    static std::string IdOf(const std::string& key) { return "texts/" + key; }

    void Describe(Fields& f) override;
};

}  // namespace vx

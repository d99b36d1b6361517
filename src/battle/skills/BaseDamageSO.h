#pragma once

#include "engine/assets/DataAsset.h"

namespace vx {

class IDamageSource;

/// Accepts or rejects one damage record, for conditions and for the statuses that guard against damage.
class BaseDamageSO : public DataAsset {
public:
    /// `source` may be null.
    virtual bool IsDamageQualify(const IDamageSource* source) = 0;
};

}  // namespace vx

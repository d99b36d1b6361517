#pragma once

#include "engine/assets/DataAsset.h"

namespace vx {

class MonsterController;

/// Accepts or rejects one creature by its element.
class BaseMonsterTypeSO : public DataAsset {
public:
    virtual bool IsMonsterTypeQualify(const MonsterController& monster) = 0;
};

}  // namespace vx

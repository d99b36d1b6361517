#pragma once

#include <vector>

#include "battle/skills/BaseMonsterTypeSO.h"

/// The creature type filters of the type condition.
namespace vx {

/// Another creature of its own field shares its element.
class AllyMonsterTypeSO : public BaseMonsterTypeSO {
public:
    bool IsMonsterTypeQualify(const MonsterController& monster) override;
};

/// Its newest record is one of its own doings to a creature of its element.
class AttackedOpponentMonsterTypeSO : public BaseMonsterTypeSO {
public:
    bool IsMonsterTypeQualify(const MonsterController& monster) override;
};

/// Its element is one of `types`.
class ElementalMonsterTypeSO : public BaseMonsterTypeSO {
public:
    std::vector<int> types;

    void Describe(Fields& f) override;
    bool IsMonsterTypeQualify(const MonsterController& monster) override;
};

}  // namespace vx

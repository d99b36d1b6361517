/*
 * Describes a skill's float and integer parameters to Fields as two separate lists.
 */
#include "core/data/SkillVariable.h"

#include "engine/fields/Fields.h"

namespace vx {

void SkillVariable::Describe(Fields& f) {
    f.Add("floatVariables", floatVariables);
    f.Add("intVariables", intVariables);
}

}  // namespace vx

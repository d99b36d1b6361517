#pragma once

#include <vector>

namespace vx {

class Fields;

/// The parameters of one condition or one function of a skill.
struct SkillVariable {
    std::vector<float> floatVariables;
    std::vector<int> intVariables;

    void Describe(Fields& f);
};

}  // namespace vx

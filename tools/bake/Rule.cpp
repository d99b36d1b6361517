/*
 * Holds one list for each registered type, filled by AddRule and AddCheck while the constants of
 * the rule files are initialised.
 */
#include "bake/Rule.h"

namespace vx::bake {
namespace {

template <class T>
std::vector<T>& Registered() {
    // Made on first use, so it exists whichever file registers first.
    static std::vector<T> all;
    return all;
}

}  // namespace

bool AddRule(Rule rule) {
    Registered<Rule>().push_back(std::move(rule));
    return true;
}

bool AddCheck(Check check) {
    Registered<Check>().push_back(std::move(check));
    return true;
}

const std::vector<Rule>& Rules() {
    return Registered<Rule>();
}
const std::vector<Check>& Checks() {
    return Registered<Check>();
}

}  // namespace vx::bake

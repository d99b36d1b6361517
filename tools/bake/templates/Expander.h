#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Job.h"

namespace vx::bake {

/// Resolves what authors write for brevity (includes, parameters, overrides and constants) so that the game reads
/// plain trees. docs/content/templates.md describes each.
class Expander {
public:
    explicit Expander(Job& job) : _job(job) {}

    /// The template NAME.template.json with everything expanded; `arguments` replace the defaults of its "params".
    Json Template(const std::string& id, const Json& arguments = {});
    /// A template node made in code, with everything expanded.
    Json Node(Json node);
    /// Any JSON with its "$name" texts replaced by parameters or constants.
    Json Substitute(const Json& json, const Json& parameters = {});

private:
    const Json& Constant(const std::string& name);
    void Patch(Json& node, Json patch);

    Job& _job;
    std::map<std::string, Json> _constants;
    std::vector<std::string> _including;
};

/// Lays `patch` over `base`: objects merge member by member, null removes a member, and anything else replaces.
void Merge(Json& base, Json patch);

}  // namespace vx::bake

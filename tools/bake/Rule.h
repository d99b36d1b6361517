#pragma once

#include <string>
#include <vector>

#include "bake/Job.h"

/// Each kind of content has a folder here with a rule that bakes it, and may add checks of the finished data:
///
///     const bool registered = AddRule({.suffix = ".svg", .bake = BakePicture, .code = {"tools/bake/pictures"}});
///
/// A rule or check reports a mistake by throwing an Error that gives the place and the cause.
namespace vx::bake {

enum class Stage {
    /// From sources alone. These jobs run side by side, without an engine.
    Convert,
    /// From baked files too. These run one at a time on the main thread, with an engine.
    Derive,
};

struct Rule {
    /// The ending of the source files it takes. A file may be taken by several rules.
    std::string suffix;
    void (*bake)(Job&);
    /// The files or folders of code that decide its output. A change to them bakes its sources again.
    std::vector<std::string> code;
    Stage stage = Stage::Convert;
};

/// Runs with an engine, after everything is baked, for every baked file with the extension.
struct Check {
    std::string extension;
    void (*check)(const std::string& id);
};

bool AddRule(Rule rule);
bool AddCheck(Check check);
const std::vector<Rule>& Rules();
const std::vector<Check>& Checks();

}  // namespace vx::bake

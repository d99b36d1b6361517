/*
 * Joins two lists of names into one plain table whose rows carry the gender as text.
 */
#include "bake/Rule.h"
#include "bake/tables/Table.h"
#include "core/data/NameDataConfig.h"

namespace vx::bake {

namespace {

struct Names {
    std::vector<std::string> male, female;

    void Describe(Fields& f) {
        f.Require("male", male);
        f.Require("female", female);
    }
};

void BakeNames(Job& job) {
    const auto names = ReadSource<Names>(job, job.Source());
    Expect(!names.male.empty() && !names.female.empty(), "both lists need a name");
    std::vector<NameDataConfig> rows;
    // Rows keep the order of the source, with all male names before the female ones. A name that
    // stands in both lists gets a row for each.
    for (const std::string& name : names.male) rows.push_back({name, "male"});
    for (const std::string& name : names.female) rows.push_back({name, "female"});
    WritePlainTable(job, "tables/names", ToJson(rows));
}

const bool registered = AddRule({.suffix = "tables/names.json", .bake = BakeNames, .code = TableCode()});

}  // namespace

}  // namespace vx::bake

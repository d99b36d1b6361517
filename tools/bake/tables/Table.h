#pragma once

#include "bake/Job.h"
#include "engine/fields/Fields.h"

namespace vx::bake {

/// Reads a source strictly, so that a misspelt field is a mistake.
template <class Record>
Record ReadSource(Job& job, const std::string& name) {
    const Json json = job.ReadJson(name);
    const auto read = [&] { return FromJson<Record>(json, {.strict = true}); };
    return name == job.Source() ? read() : At(name, read);
}

/// Writes the rows as a bare array.
void WritePlainTable(Job& job, const std::string& id, const Json& rows);
/// Writes zlib over {"Items": rows}.
void WriteCompressedTable(Job& job, const std::string& id, Json rows);
/// The rows of a baked table of that second kind, for checks.
Json ReadCompressedTable(const std::string& id);

/// The code that decides what the tables look like.
std::vector<std::string> TableCode();

}  // namespace vx::bake

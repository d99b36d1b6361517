/*
 * Writes baked tables in two forms, plain JSON or deflated JSON with the rows under one member,
 * and reads the second form back.
 */
#include "bake/tables/Table.h"

#include "base/Compression.h"

namespace vx::bake {

void WritePlainTable(Job& job, const std::string& id, const Json& rows) {
    job.Write(id + std::string(TextAsset::EXTENSION), rows.Dump());
}

// Takes the rows by value so that they can be moved into the wrapper.
void WriteCompressedTable(Job& job, const std::string& id, Json rows) {
    Json table;
    table["Items"] = std::move(rows);
    job.Write(id + std::string(TextAsset::EXTENSION), Deflate(table.Dump()));
}

// Undoes WriteCompressedTable step by step, so the two must change together.
Json ReadCompressedTable(const std::string& id) {
    return Json::Parse(Inflate(Asset<TextAsset>(id)->bytes)).Take("Items");
}

std::vector<std::string> TableCode() {
    return {"tools/bake/tables", "tools/bake/templates", "src/core/data"};
}

}  // namespace vx::bake

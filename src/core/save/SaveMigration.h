#pragma once

#include <string_view>

namespace vx {

struct SavedData;

struct MigrationResult {
    /// Records were changed, and must be on disk before the new version is stored.
    bool hasChanged = false;
    /// The user record came out of the settings store, which is to be wiped once the record is on disk.
    bool hasConvertedSettings = false;
};

/// Brings the records of the version that last ran up to date, in memory. Most versions need nothing.
/// For the oldest it also starts the removal of their settings keys.
MigrationResult MigrateSavedData(SavedData& data, std::string_view oldVersion);

}  // namespace vx

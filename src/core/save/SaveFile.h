#pragma once

#include "base/Files.h"

namespace vx {

struct SavedData;

/// The save files, in the order in which they are written.
enum class SaveFile { User, World, Transform, Minigame, Daily, Achievement, Offer, Other };

inline constexpr SaveFile ALL_SAVE_FILES[] = {SaveFile::User,     SaveFile::World, SaveFile::Transform,
                                              SaveFile::Minigame, SaveFile::Daily, SaveFile::Achievement,
                                              SaveFile::Offer,    SaveFile::Other};

/// The folder that holds the save files.
Path DataPersistentDirectoryPath();
/// Where that record is kept.
Path SaveFilePath(SaveFile file);

/// Replaces the file's record with what the file holds, or with a fresh one when it is missing or damaged.
void LoadRecord(SavedData& data, SaveFile file);
/// A failure is logged and gives false.
bool WriteRecord(SavedData& data, SaveFile file);
/// Deletes the file and starts its record fresh.
void ClearRecord(SavedData& data, SaveFile file);

}  // namespace vx

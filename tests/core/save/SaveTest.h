#pragma once

#include "base/Compression.h"
#include "base/Json.h"
#include "core/GameTest.h"

namespace vx {

/// Reads and writes the save files behind the game's back.
class SaveTest : public GameTest {
protected:
    static Path PathOf(SaveFile file) { return SaveFilePath(file); }
    static bool Exists(SaveFile file) { return std::filesystem::exists(PathOf(file)); }
    static std::string TextOf(SaveFile file) { return Inflate(ReadFile(PathOf(file))); }
    static void Put(SaveFile file, std::string_view json) { WriteFile(PathOf(file), Deflate(json)); }

    /// Makes every write of the file fail, or work again.
    static void Block(SaveFile file) { WriteFile(DraftOf(file) / "obstacle", ""); }
    static void Unblock(SaveFile file) { std::filesystem::remove_all(DraftOf(file)); }

private:
    static Path DraftOf(SaveFile file) { return PathOf(file) += ".tmp"; }
};

}  // namespace vx

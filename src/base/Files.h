#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vx {

using Path = std::filesystem::path;

/// The bytes of a file. Throws when it cannot be read or is larger than `limit`.
std::string ReadFile(const Path& path, std::size_t limit = std::size_t{1} << 30);

/// Writes a file, making its folder when needed. Throws on failure.
void WriteFile(const Path& path, std::string_view bytes);

/// Like WriteFile, but a kill, a power cut or a full disk leaves the old file whole.
void ReplaceFile(const Path& path, std::string_view bytes);

/// Renames a damaged file to an unused name beside it and returns that name. Throws on failure.
Path MoveAside(const Path& path);

/// The build folder or installation that the running program belongs to: the parent of its `bin`.
Path InstallFolder();

}  // namespace vx

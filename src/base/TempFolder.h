#pragma once

#include <cstdlib>

#include "base/Error.h"
#include "base/Files.h"

namespace vx {

/// An empty folder that is deleted with everything in it when this goes out of scope.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vornix-XXXXXX").string();
        Expect(mkdtemp(pattern.data()) != nullptr, "cannot make {}", pattern);
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    Path path;
};

}  // namespace vx

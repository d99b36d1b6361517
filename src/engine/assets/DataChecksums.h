#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Files.h"

namespace vx {

/// The checksum of every baked file, kept beside them. By it the game refuses damaged data at the start instead of
/// failing in mid-play, and the baker makes such files again.
class DataChecksums {
public:
    /// Notes those files of the folder as they are now.
    static void Write(const Path& folder, const std::vector<std::string>& names);

    /// A missing or damaged list vouches for no file.
    explicit DataChecksums(Path folder);

    bool IsIntact(const std::string& name) const;
    /// Throws, naming the first file that is missing or damaged.
    void ExpectAllIntact() const;

private:
    Path _folder;
    std::map<std::string, std::int64_t> _checksums;
};

}  // namespace vx

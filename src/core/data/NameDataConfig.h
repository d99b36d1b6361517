#pragma once

#include <string>

namespace vx {

class Fields;

/// A name that the character creator can suggest.
struct NameDataConfig {
    std::string name;
    /// "male" or "female".
    std::string gender;

    void Describe(Fields& f);
};

}  // namespace vx

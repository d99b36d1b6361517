#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// A list of dialogue lines kept on an object.
class Content : public Component {
public:
    std::vector<std::string> contents;

    void Describe(Fields& f) override;

    /// The first line, or an empty one when there is none.
    std::string GetContents() const { return contents.empty() ? std::string() : contents.front(); }
};

}  // namespace vx

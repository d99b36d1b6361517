#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Logs every frame how long a fixed, empty loop takes: a rough gauge of a device's speed.
class Testing : public Component {
public:
    /// A heavier load to time. It touches nothing of the engine, so any thread may run it.
    struct Job {
        std::string dialogJson;

        /// Parses the dialog table and counts its entries.
        int Execute() const;
    };

private:
    void OnUpdate() override;
};

}  // namespace vx

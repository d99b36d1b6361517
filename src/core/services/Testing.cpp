#include <chrono>

#include "engine/fields/Fields.h"

namespace vx {

/// Logs every frame how long a fixed, empty loop takes: a rough gauge of a device's speed.
class Testing : public Component {
    static constexpr int STEPS = 50'000;

    void OnUpdate() override {
        const auto start = std::chrono::steady_clock::now();
        for (volatile int step = 0; step < STEPS;) step = step + 1;
        Log::Info("{}s", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
};

VX_REGISTER(Testing);

}  // namespace vx

/*
 * Measures a busy loop on the steady clock, apart from the job's own parsing.
 */
#include "core/services/Testing.h"

#include <chrono>

#include "engine/fields/Fields.h"

namespace vx {

constexpr int STEPS = 50'000;

VX_REGISTER(Testing);

int Testing::Job::Execute() const {
    return static_cast<int>(Json::Parse(dialogJson).AsArray().size());
}

void Testing::OnUpdate() {
    const auto start = std::chrono::steady_clock::now();
    // Volatile keeps the optimiser from removing a loop that has no other effect.
    for (volatile int step = 0; step < STEPS;) step = step + 1;
    Log::Info("{}s", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace vx

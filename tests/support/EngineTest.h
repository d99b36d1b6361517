#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/TempFolder.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "platform/scripted/ScriptedPlatform.h"

namespace vx {

/// A running engine without a window. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the running engine, if any, and starts a new one on the same platform.
    void StartEngine();
    void Step(int frames = 1);
    /// Steps through that many real seconds.
    void RunFor(double seconds);

    /// A template written in place, without includes.
    static Template<> MakeTemplate(std::string_view json);
    /// A copy of it in the active scene.
    static Object& Spawn(std::string_view json) { return MakeTemplate(json).Instantiate(); }
    /// Adds a baked file, such as "scenes/a.template", that is found ahead of the game's own.
    void PutData(const std::string& name, std::string_view bytes) const;
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    TempFolder temp;
    /// Keeps the player's files in `temp`/player. Its clock moves with the steps.
    std::optional<ScriptedPlatform> platform;
    std::optional<Engine> engine;

private:
    std::vector<std::string> _errors;
};

/// Matches a callable that throws an Error whose text contains `part`.
inline auto FailsWith(const std::string& part) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(part));
}

MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) < 1e-3f;
}

}  // namespace vx

namespace glm {

template <length_t N, class T, qualifier Q>
void PrintTo(const vec<N, T, Q>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm

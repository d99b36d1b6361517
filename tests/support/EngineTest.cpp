/*
 * Runs the engine on a scripted platform inside a temporary folder and collects logged errors,
 * which must be empty when the test ends.
 */
#include "support/EngineTest.h"

#include "base/Json.h"
#include "base/Log.h"

namespace vx {

EngineTest::EngineTest() {
    Log::SetEnabled(true);
    Log::Redirect([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) _errors.emplace_back(line);
    });
    platform.emplace(temp.path / "player");
    StartEngine();
}

EngineTest::~EngineTest() {
    // The engine goes before the platform it runs on, with the log still redirected, so errors
    // during shutdown count too.
    engine.reset();
    platform.reset();
    Log::Redirect({});
    EXPECT_THAT(_errors, testing::IsEmpty());
}

void EngineTest::StartEngine() {
    // Replacing the engine destroys the old one first. The test's data folder precedes the
    // installed one.
    engine.emplace(Engine::Options{.dataFolders = {temp.path / "data", InstallFolder() / "data"}});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        platform->Update(FRAME);
        engine->Step(FRAME);
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounds to whole frames: 0.5 seconds is 30.
    Step(RoundToInt(seconds / FRAME));
}

Template<> EngineTest::MakeTemplate(std::string_view json) {
    return Asset(ObjectTree::Parse(Json::Parse(json)));
}

void EngineTest::PutData(const std::string& name, std::string_view bytes) const {
    WriteFile(temp.path / "data" / name, bytes);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}

}  // namespace vx

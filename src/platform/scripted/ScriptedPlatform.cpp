#include "platform/scripted/ScriptedPlatform.h"

namespace vx {
namespace {

constexpr double PROMPT_ANSWER_SECONDS = 0.5;

}  // namespace

void ScriptedPlatform::SetOnline(bool isOnline) {
    _device.isOnline = isOnline;
    http.SetConnected(isOnline);
}

void ScriptedPlatform::Update(double realSeconds) {
    _clock.Advance(TimeSpan::FromSeconds(realSeconds));
    // Simulated time would outrun any server. A prompt one always answers in the next frame, which keeps runs
    // repeatable; while a slow one is awaited, frames take as long as they claim to.
    http.Wait(_isServerSlow ? realSeconds : PROMPT_ANSWER_SECONDS);
    http.Update();
    _isServerSlow = http.IsBusy();
    Platform::Update(realSeconds);
}

}  // namespace vx

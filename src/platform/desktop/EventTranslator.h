#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/WindowEvent.h"

union SDL_Event;

namespace vx {

/// Turns SDL's events into those of a phone: the left mouse button is a finger, and keys are a direction.
class EventTranslator {
public:
    /// The mouse is reported in points, of which a dense display has fewer than pixels.
    void SetWindowSize(glm::vec2 pixels, glm::vec2 points);
    std::optional<WindowEvent> Translate(const SDL_Event& event);

private:
    std::optional<WindowEvent> TranslateMouse(const SDL_Event& event);
    std::optional<WindowEvent> TranslateFinger(const SDL_Event& event);
    std::optional<WindowEvent> TranslateKey(const SDL_Event& event);

    glm::vec2 _pixels{1};
    glm::vec2 _pixelsPerPoint{1};
    glm::vec2 _mouse{0};
    bool _isMouseDown = false;
    /// The device's id for each finger number in use.
    std::vector<std::optional<std::int64_t>> _fingers;
    std::set<int> _heldKeys;
};

}  // namespace vx

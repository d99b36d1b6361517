/*
 * Translates one SDL event at a time into at most one WindowEvent and drops those that would tell
 * the game nothing new. Mouse, finger and key events go to their own methods, which remember what
 * was held or touched before, so events must arrive in order. Positions come out in pixels, scaled
 * by the sizes last given to SetWindowSize.
 */
#include "platform/desktop/EventTranslator.h"

#include <algorithm>

#include <SDL.h>
#include <glm/geometric.hpp>

namespace vx {
namespace {

using Kind = WindowEvent::Kind;

// Scancodes name a key's place on the keyboard, so the letters keep their arrangement on other
// layouts.
struct DirectionKeys {
    SDL_Scancode arrow;
    SDL_Scancode letter;
    glm::vec2 direction;
};

constexpr DirectionKeys DIRECTION_KEYS[] = {
    {SDL_SCANCODE_UP, SDL_SCANCODE_W, {0, 1}},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_A, {-1, 0}},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_S, {0, -1}},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D, {1, 0}},
};

// Both keys of one direction count once, and opposite keys cancel out. Up and right add to (1, 1),
// which becomes about (0.71, 0.71), so a diagonal is as long as a straight direction. Zero is
// returned as it is, because normalising it would divide by zero.
glm::vec2 DirectionOf(const std::set<int>& heldKeys) {
    glm::vec2 sum(0);
    for (const DirectionKeys& keys : DIRECTION_KEYS) {
        if (heldKeys.contains(keys.arrow) || heldKeys.contains(keys.letter)) sum += keys.direction;
    }
    return sum == glm::vec2(0) ? sum : glm::normalize(sum);
}

std::optional<WindowEvent> TranslateWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{Kind::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Kind::FocusLost};
        // A window that nobody can see is in the background, as a phone's game is behind another app: minimised,
        // or unmapped, as on another desktop.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return WindowEvent{Kind::Paused};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Kind::Resumed};
        default: return std::nullopt;
    }
}

}  // namespace

void EventTranslator::SetWindowSize(glm::vec2 pixels, glm::vec2 points) {
    _pixels = pixels;
    // The lower bound of 1 avoids a division by zero. 2560 pixels over 1280 points gives a factor
    // of 2.
    _pixelsPerPoint = pixels / glm::max(points, 1.0f);
}

std::optional<WindowEvent> EventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return TranslateMouse(event);
        case SDL_MOUSEWHEEL:
            return WindowEvent{.kind = Kind::Wheel, .position = _mouse, .value = {0, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return TranslateFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event);
        case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_WINDOWEVENT: return TranslateWindowChange(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND: return WindowEvent{Kind::Paused};
        case SDL_APP_DIDENTERFOREGROUND: return WindowEvent{Kind::Resumed};
        case SDL_APP_LOWMEMORY: return WindowEvent{Kind::LowMemory};
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return WindowEvent{Kind::Quit};
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> EventTranslator::TranslateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // The position is kept even while the button is up, because wheel events are placed at it.
        _mouse = glm::vec2(event.motion.x, event.motion.y) * _pixelsPerPoint;
        if (!_isMouseDown) return std::nullopt;
        return WindowEvent{.kind = Kind::TouchMove, .position = _mouse};
    }
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // A press while down or a release while up is dropped, so TouchDown and TouchUp take turns.
    if (event.button.button != SDL_BUTTON_LEFT || isDown == _isMouseDown) return std::nullopt;
    _isMouseDown = isDown;
    _mouse = glm::vec2(event.button.x, event.button.y) * _pixelsPerPoint;
    return WindowEvent{.kind = isDown ? Kind::TouchDown : Kind::TouchUp, .position = _mouse};
}

// Gives the device's finger id the lowest free number and keeps it until release. If ids 70 and 71
// are fingers 0 and 1, lifting 70 frees 0 for the next finger, while 71 stays 1.
std::optional<WindowEvent> EventTranslator::TranslateFinger(const SDL_Event& event) {
    const std::int64_t id = event.tfinger.fingerId;
    auto slot = std::find(_fingers.begin(), _fingers.end(), id);
    Kind kind = event.type == SDL_FINGERUP ? Kind::TouchUp : Kind::TouchMove;
    if (slot == _fingers.end()) {
        // A move or release of a finger that was not seen going down has no number and is dropped.
        if (event.type != SDL_FINGERDOWN) return std::nullopt;
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        if (slot == _fingers.end()) slot = _fingers.emplace(slot);
        *slot = id;
        kind = Kind::TouchDown;
    }
    // The slot is emptied, not removed: removing it would renumber the fingers after it, and its
    // index is still needed below.
    if (kind == Kind::TouchUp) slot->reset();
    // SDL gives finger positions as fractions of the window, so they are scaled by its whole size:
    // 0.5 of 1080 pixels is 540.
    return WindowEvent{.kind = kind,
                       .finger = static_cast<int>(slot - _fingers.begin()),
                       .position = glm::vec2(event.tfinger.x, event.tfinger.y) * _pixels};
}

std::optional<WindowEvent> EventTranslator::TranslateKey(const SDL_Event& event) {
    const SDL_Scancode key = event.key.keysym.scancode;
    const glm::vec2 before = DirectionOf(_heldKeys);
    if (event.type == SDL_KEYDOWN) {
        // These keys bring no text event from SDL, so their text is made here. They return before
        // being counted as held, and key repeat sends the text again.
        if (key == SDL_SCANCODE_BACKSPACE) return WindowEvent{.kind = Kind::Text, .text = "\b"};
        if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER)
            return WindowEvent{.kind = Kind::Text, .text = "\n"};
        _heldKeys.insert(key);
    } else {
        _heldKeys.erase(key);
    }
    const glm::vec2 after = DirectionOf(_heldKeys);
    // Key repeat, or a second key for a direction already held, leaves the sum unchanged and
    // reports nothing. Letting go of the last key reports (0, 0).
    if (after == before) return std::nullopt;
    return WindowEvent{.kind = Kind::KeyDirection, .value = after};
}

}  // namespace vx

/*
 * Feeds hand-built SDL events to an EventTranslator and checks the engine event that comes back,
 * or that none does. The finger and key tests put a whole sequence through one translator, because
 * its answer depends on which fingers are down and which keys are held at that moment.
 */
#include <SDL2/SDL_events.h>

#include "platform/desktop/EventTranslator.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

TEST(EventTranslator, AFingerKeepsTheLowestFreeNumber) {
    EventTranslator translator;
    translator.SetWindowSize({200, 400}, {100, 200});
    const auto touch = [&](Uint32 type, SDL_FingerID id) {
        return translator.Translate({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}});
    };
    // The touch is a fraction of the first size given: 0.5 * 200 and 0.25 * 400 make (100, 100).
    EXPECT_EQ(touch(SDL_FINGERDOWN, 71)->position, Vec2(100, 100));
    EXPECT_EQ(touch(SDL_FINGERDOWN, 72)->finger, 1);
    EXPECT_EQ(touch(SDL_FINGERUP, 71)->finger, 0);
    // Finger 71 has been lifted, so its motion yields nothing. Its number 0 is free until 73 lands
    // and takes it, while 72 keeps 1 throughout.
    EXPECT_FALSE(touch(SDL_FINGERMOTION, 71));
    EXPECT_EQ(touch(SDL_FINGERMOTION, 72)->finger, 1);
    EXPECT_EQ(touch(SDL_FINGERDOWN, 73)->finger, 0);
}

TEST(EventTranslator, HeldKeysAddUpToADirection) {
    EventTranslator translator;
    const auto key = [&](Uint32 type, SDL_Scancode code) {
        return translator.Translate({.key = {.type = type, .keysym = {.scancode = code}}});
    };
    EXPECT_EQ(key(SDL_KEYDOWN, SDL_SCANCODE_W)->value, Vec2(0, 1));
    // W already points up, so a second key for the same direction changes nothing and yields no
    // event. Letting go of W below is silent for the same reason, as the up arrow still holds.
    EXPECT_FALSE(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    // Up and left add up to (-1, 1), which is scaled to length 1: 1 / sqrt(2) is about 0.7071.
    EXPECT_THAT(key(SDL_KEYDOWN, SDL_SCANCODE_LEFT)->value, IsNear(Vec2(-0.7071f, 0.7071f)));
    EXPECT_FALSE(key(SDL_KEYUP, SDL_SCANCODE_W));
    EXPECT_EQ(key(SDL_KEYUP, SDL_SCANCODE_UP)->value, Vec2(-1, 0));
}

TEST(EventTranslator, AWindowOutOfSightIsInTheBackground) {
    using Kind = WindowEvent::Kind;
    const std::pair<SDL_WindowEventID, Kind> changes[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, Kind::FocusLost}, {SDL_WINDOWEVENT_FOCUS_GAINED, Kind::FocusGained},
        {SDL_WINDOWEVENT_MINIMIZED, Kind::Paused},     {SDL_WINDOWEVENT_HIDDEN, Kind::Paused},
        {SDL_WINDOWEVENT_RESTORED, Kind::Resumed},     {SDL_WINDOWEVENT_SHOWN, Kind::Resumed},
    };
    EventTranslator translator;
    for (const auto& [change, kind] : changes) {
        // SDL stores the window event's code in a Uint8, and the braces would refuse to narrow the
        // enum without the cast.
        const auto event = translator.Translate({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(change)}});
        ASSERT_TRUE(event) << int(change);
        EXPECT_EQ(event->kind, kind) << int(change);
    }
    EXPECT_FALSE(translator.Translate({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MOVED}}));
}

}  // namespace
}  // namespace vx

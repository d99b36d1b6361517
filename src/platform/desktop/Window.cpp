/*
 * Opens an SDL window with an OpenGL ES context, on the screen or offscreen, and reports its input
 * as WindowEvents. The constructor needs its steps in order: the video system, the context's
 * attributes, the window, then the context. Each call of PollEvents first tells the translator the
 * current sizes and then empties SDL's queue through it.
 */
#include "platform/Window.h"

#include <SDL.h>

#include "base/Error.h"
#include "platform/desktop/EventTranslator.h"

namespace vx {
namespace {

constexpr glm::ivec2 SMALLEST_SIZE{180, 320};

// SDL reads these attributes when it creates the window and the context, so this must run before
// both.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// SDL's video system, for as long as this exists.
struct Video {
    explicit Video(bool isOffscreen) {
        // The override priority makes this win over a driver named in the environment. The hints
        // come before the start of the video system, which reads the driver's name.
        if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL turns SIGTERM and SIGINT into events, which nobody reads from an offscreen window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
        // SDL could otherwise report a touch as a mouse press as well, or the reverse, and the
        // translator would pass on both.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that gives the window focus also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display: {}", SDL_GetError());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// Without a display SDL settles for a window that nobody can see.
    static bool HasFallenOffscreen() {
        // An offscreen driver chosen by hint or environment makes SDL_GetHint return a value, so
        // this is true only if SDL picked it by itself. It needs a running video system, as the
        // driver's name is null before that.
        return SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    }
};

}  // namespace

// Members are destroyed from last to first, which this order relies on: the context goes before
// its window, and the window before the video system.
struct Window::Native {
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    EventTranslator translator;
};

Window::Window(const Options& options) : _native(new Native{Video(options.isOffscreen)}) {
    Expect(!Video::HasFallenOffscreen(), "cannot open a display");
    AskForContext();
    const Uint32 flags = options.isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _native->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.size.x, options.size.y, SDL_WINDOW_OPENGL | flags));
    // Without a window the context stays null, so the next check covers both failures.
    if (_native->window) _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    if (!_native->context) Fail("no usable OpenGL ES 3.0: {}", SDL_GetError());
    if (options.isOffscreen) return;
    SDL_SetWindowMinimumSize(_native->window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_native->window.get(), &size.x, &size.y);
    return size;
}

void Window::SetMode(glm::ivec2 size, bool isFullScreen) {
    SDL_Window* window = _native->window.get();
    // The window is measured in points, of which each may be several pixels.
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // Multiplies before dividing, to lose nothing to whole numbers too early: 640 points that show
    // 1280 pixels, asked for 1920, become 640 * 1920 / 1280 = 960.
    points = points * size / Size();
    if (size != Size()) SDL_SetWindowSize(window, points.x, points.y);
    if (isFullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
}

void Window::Present() {
    SDL_GL_SwapWindow(_native->window.get());
}

std::vector<WindowEvent> Window::PollEvents() {
    glm::ivec2 points;
    SDL_GetWindowSize(_native->window.get(), &points.x, &points.y);
    // Asked anew at each poll, so that a resized window does not scale its input by old sizes.
    _native->translator.SetWindowSize(Size(), points);
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = _native->translator.Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

}  // namespace vx

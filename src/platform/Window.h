#pragma once

#include <memory>
#include <vector>

#include "platform/WindowEvent.h"

namespace vx {

/// A surface with a depth and a stencil buffer whose OpenGL ES 3.0 context is current for as long as it exists.
class Window {
public:
    struct Options {
        glm::ivec2 size{540, 960};
        /// An offscreen window needs no display, is never seen and keeps its size.
        bool isOffscreen = false;
        std::string title = "Vornix";
    };

    /// Throws when there is no display or no usable GL.
    explicit Window(const Options& options);
    ~Window();

    /// In pixels.
    glm::ivec2 Size() const;
    /// Asks for a size in pixels, in a window or on the whole screen.
    void SetMode(glm::ivec2 size, bool isFullScreen);
    /// Shows what was drawn.
    void Present();
    /// What has happened since the last call.
    std::vector<WindowEvent> PollEvents();

private:
    struct Native;

    std::unique_ptr<Native> _native;
};

}  // namespace vx

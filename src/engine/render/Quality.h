#pragma once

#include "engine/scene/Callbacks.h"

namespace vx {

/// The graphics quality, from 0 to 4, and the chooser that fits it to the device.
class Quality {
public:
    static constexpr int LOWEST = 0;
    static constexpr int HIGHEST = 4;

    /// What a level buys.
    struct Features {
        /// A rim of light, richer shade, and glints on water.
        bool fineShading;
        /// Smooth steps between the sizes of a texture on a mesh.
        bool blendedMipmaps;
        /// Samples for each pixel; 0 for no anti-aliasing.
        int samples;
        bool castShadows;
    };

    static int Level();
    /// Clamps the level, and raises Changed when it is a new one.
    static void SetLevel(int level);
    static Callbacks<>& Changed();
    static const Features& Current();

    /// Feeds the chooser the real seconds that a frame's work took, without any wait for the display. It steps down
    /// when frames stay slow, and up when they stay fast, but never again to a level that proved too slow.
    static void ReportFrame(double seconds);

private:
    int _level = HIGHEST;
    int _ceiling = HIGHEST;
    Callbacks<> _changed;
    std::vector<double> _frames;
    double _measured = 0;
};

}  // namespace vx

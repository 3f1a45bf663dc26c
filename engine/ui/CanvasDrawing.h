// Draws the canvases into the pictures of the frame, after the cameras
// rendered (the rendering frame step calls DrawCanvases):
// - for each camera that drew its target in this frame, its screen-space-
//   camera canvases and the world-space canvases on a layer it sees, as
//   geometry through the camera (depth-tested against the scene);
// - then the overlay canvases over the screen buffer (cleared to black first
//   when no camera drew it in this frame).
// Canvases draw in increasing sorting order (then farthest first, then in
// the order they were enabled); a nested canvas that overrides sorting draws
// as a canvas of its own. Within a canvas the graphics draw in hierarchy
// order, parents first, each tinted by its canvas renderer's colour and the
// canvas groups above it, clipped by the masks and rectangular masks above
// it to the screen rectangles they cover.
#pragma once

#include <cstdint>

namespace Engine {

class CanvasDrawing {
public:
    CanvasDrawing() = delete;

    /// Draws every active canvas (see above).
    static void DrawCanvases();

    /// Counters since start-up (or ResetStats).
    struct Stats {
        std::uint64_t canvases = 0;  // canvases drawn
        std::uint64_t graphics = 0;  // graphics drawn
    };
    static const Stats& stats();
    static void ResetStats();
};

}  // namespace Engine

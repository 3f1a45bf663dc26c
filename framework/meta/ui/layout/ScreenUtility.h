// The GUI screen's size in world units, read once from the GUI camera
// (twice its orthographic size high, that times its aspect wide) and kept,
// and whether a point lies on it. Without a GUI camera the sizes stay
// unknown (-1) and are read again at the next look.
#pragma once

#include "engine/math/Vector2.h"

namespace Tamsel::UI {

class ScreenUtility {
public:
    ScreenUtility() = delete;

    static float ScreenHeight();
    static float ScreenWidth();
    static float HalfScreenHeight() { return ScreenHeight() * 0.5f; }
    static float HalfScreenWidth() { return ScreenWidth() * 0.5f; }
    /// Within half the width and half the height of the centre, widened by `edgeBuffer`.
    static bool IsPointOnScreen(Engine::Vector2 point, float edgeBuffer = 0.0f);
    /// Reads both sizes from the GUI camera again.
    static void UpdateDimensions();
    /// Forgets the sizes read (a new screen, or a test).
    static void Reset();

private:
    static inline float s_screenHeight = -1.0f;
    static inline float s_screenWidth = -1.0f;
};

}  // namespace Tamsel::UI

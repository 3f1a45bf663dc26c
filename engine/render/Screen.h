// The display the app draws on: its size in pixels, density, orientation and
// the safe area that notches and rounded corners leave free. Headless, every
// value is set by the app (from its options) or by a test; the software
// renderer's screen buffer follows the size given here.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

/// A display mode.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static int width();
    static int height();
    /// Sets the size in pixels; sizes below 1 are refused with an error.
    static void SetResolution(int width, int height, bool fullScreen = true, int refreshRate = 60);
    static Resolution currentResolution();

    /// Dots per inch; 0 when unknown.
    static float dpi();
    static void setDpi(float dpi);

    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);
    static bool autorotateToPortrait;
    static bool autorotateToPortraitUpsideDown;
    static bool autorotateToLandscapeLeft;
    static bool autorotateToLandscapeRight;

    /// The part of the screen free of cut-outs, in pixels; the whole screen
    /// until one is set (and again after a size change without one).
    static Rect safeArea();
    static void setSafeArea(Rect area);
    static const std::vector<Rect>& cutouts();
    static void setCutouts(std::vector<Rect> cutouts);

    static bool fullScreen();
    static void setFullScreen(bool fullScreen);
    /// Seconds of inactivity before the device dims; -1 never sleeps.
    static int sleepTimeout;
    static float brightness;

    /// Back to the start-up display (1920 x 1080, landscape, 160 dpi).
    static void Reset();
};

/// Sleep time-out values.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

}  // namespace Engine

/*
 * Holds the simulated display as plain process-wide values that setters write and getters read
 * back. Most of them live in one ScreenState, created on first use together with a reset hook; the
 * autorotation flags, sleep time-out and brightness are public statics beside it. Reset has to
 * restore both groups. Setting an orientation does not swap width and height, and the safe area
 * follows the size only until one is set explicitly.
 */
#include "engine/render/Screen.h"

#include <utility>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace Engine {

namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    int refreshRate = 60;
    float dpi = 160.0f;
    bool fullScreen = true;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    // While false, safeArea is ignored and the full screen rectangle is computed from the current
    // size.
    bool safeAreaSet = false;
    Rect safeArea;
    std::vector<Rect> cutouts;
};

ScreenState& ScreenStatics() {
    static ScreenState s_State;
    // A static initializer runs once, so the hook is registered a single time however often the
    // state is read.
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.Screen", [] { Screen::Reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}
}  // namespace

// These start values are repeated in Reset, as they are not part of ScreenState; change both
// places together.
bool Screen::autorotateToPortrait = true;
bool Screen::autorotateToPortraitUpsideDown = true;
bool Screen::autorotateToLandscapeLeft = true;
bool Screen::autorotateToLandscapeRight = true;
int Screen::sleepTimeout = SleepTimeout::SystemSetting;
float Screen::brightness = 1.0f;

int Screen::width() { return ScreenStatics().width; }
int Screen::height() { return ScreenStatics().height; }

void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    // A refused size returns before any write, so the previous size, mode and refresh rate all
    // stay.
    if (width < 1 || height < 1) {
        Debug::LogErrorFormat("Screen.SetResolution: invalid size {0} x {1}.", width, height);
        return;
    }
    auto& s = ScreenStatics();
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
    s.refreshRate = refreshRate;
}

Resolution Screen::currentResolution() {
    return {ScreenStatics().width, ScreenStatics().height, ScreenStatics().refreshRate};
}

float Screen::dpi() { return ScreenStatics().dpi; }
// Negative densities are stored as 0, the value that stands for unknown.
void Screen::setDpi(float dpi) { ScreenStatics().dpi = dpi < 0.0f ? 0.0f : dpi; }

ScreenOrientation Screen::orientation() { return ScreenStatics().orientation; }
// A fixed orientation is stored as given, whatever the autorotation flags say. The flags are read
// only during an AutoRotation call, so changing one later has no effect until the next such call.
void Screen::setOrientation(ScreenOrientation orientation) {
    if (orientation != ScreenOrientation::AutoRotation) {
        ScreenStatics().orientation = orientation;
        return;
    }
    // The device now rotates as it is held among the allowed orientations:
    // it stays where it is when that is allowed, else it turns to the first
    // allowed one; the orientation read is always a real one.
    const ScreenOrientation current = ScreenStatics().orientation;
    const std::pair<ScreenOrientation, bool> allowed[] = {
        {ScreenOrientation::LandscapeLeft, autorotateToLandscapeLeft},
        {ScreenOrientation::LandscapeRight, autorotateToLandscapeRight},
        {ScreenOrientation::Portrait, autorotateToPortrait},
        {ScreenOrientation::PortraitUpsideDown, autorotateToPortraitUpsideDown}};
    // This needs its own pass: with Portrait current and all four allowed, a single pass would
    // turn to LandscapeLeft, the first in the table.
    for (const auto& [candidate, isAllowed] : allowed)
        if (isAllowed && candidate == current) return;
    // With LandscapeLeft current and only the two portrait flags on, this picks Portrait. With no
    // flag on, the loop ends and the orientation stays as it was.
    for (const auto& [candidate, isAllowed] : allowed) {
        if (!isAllowed) continue;
        ScreenStatics().orientation = candidate;
        return;
    }
}

Rect Screen::safeArea() {
    const auto& s = ScreenStatics();
    if (s.safeAreaSet) return s.safeArea;
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::setSafeArea(Rect area) {
    ScreenStatics().safeArea = area;
    ScreenStatics().safeAreaSet = true;
}

const std::vector<Rect>& Screen::cutouts() { return ScreenStatics().cutouts; }
void Screen::setCutouts(std::vector<Rect> cutouts) { ScreenStatics().cutouts = std::move(cutouts); }

bool Screen::fullScreen() { return ScreenStatics().fullScreen; }
void Screen::setFullScreen(bool fullScreen) { ScreenStatics().fullScreen = fullScreen; }

void Screen::Reset() {
    // Assigning a fresh ScreenState brings back the member defaults and also drops the cutouts and
    // the explicit safe area.
    ScreenStatics() = ScreenState{};
    autorotateToPortrait = autorotateToPortraitUpsideDown = true;
    autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    sleepTimeout = SleepTimeout::SystemSetting;
    brightness = 1.0f;
}

}  // namespace Engine

// The displays the device drives: the main one (the screen the app draws
// on) first, then any other plugged in. Each has its system size (the
// panel's own pixels) and its rendering size (what the app draws at); the
// main display's rendering size is the screen's (engine/render/Screen.h).
// Adding or removing a display raises displaysUpdated. An engine reset
// leaves the main display alone, at the screen's start-up size.
#pragma once

#include <vector>

#include "engine/Event.h"

namespace Engine {

class Display {
public:
    int renderingWidth() const;
    int renderingHeight() const;
    int systemWidth() const { return m_SystemWidth; }
    int systemHeight() const { return m_SystemHeight; }
    bool active() const { return m_Active; }
    bool isMain() const;

    /// Sets the size the app draws at (on the main display, the screen's
    /// resolution); sizes below 1 are refused with an error.
    void SetRenderingResolution(int width, int height);
    /// Starts drawing on the display.
    void Activate();

    /// Every display, the main one first. The pointers stay valid until the
    /// display is removed or the engine resets.
    static std::vector<Display*> displays();
    static Display& main();
    /// Sets the main display's panel size (a device profile does).
    static void SetMainSystemSize(int width, int height);
    /// Plugs in another display (inactive, drawing at its own size) and
    /// raises displaysUpdated; sizes below 1 are refused with an error (null).
    static Display* Add(int systemWidth, int systemHeight);
    /// Unplugs a display other than the main one and raises displaysUpdated;
    /// false for the main display or one that is not listed.
    static bool Remove(const Display* display);

    /// Raised on the main thread when a display is added or removed.
    static Tamsel::Event<> displaysUpdated;

    Display(int systemWidth, int systemHeight, bool active = false)
        : m_SystemWidth(systemWidth), m_SystemHeight(systemHeight), m_Active(active) {}

private:
    int m_SystemWidth = 0;
    int m_SystemHeight = 0;
    int m_RenderingWidth = 0;  // of a display other than the main one
    int m_RenderingHeight = 0;
    bool m_Active = false;
};

}  // namespace Engine

/*
 * Keeps the list of displays, the main one first. The main display's rendering size is read from
 * and written to Screen, while the others hold their own. The list is built on first use, which
 * static initialisation forces, and an application reset rebuilds it. Add and Remove raise
 * displaysUpdated once the list has changed.
 */
#include "engine/render/Display.h"

#include <algorithm>
#include <memory>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/render/Screen.h"

namespace Engine {

Tamsel::Event<> Display::displaysUpdated;

namespace {

constexpr int kStartWidth = 1920;
constexpr int kStartHeight = 1080;

std::vector<std::unique_ptr<Display>> StartDisplays() {
    std::vector<std::unique_ptr<Display>> displays;
    displays.push_back(std::make_unique<Display>(kStartWidth, kStartHeight, true));
    return displays;
}

std::vector<std::unique_ptr<Display>>& AllDisplays() {
    static std::vector<std::unique_ptr<Display>> s_Displays = StartDisplays();
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.Display", [] {
            // Destroys the old displays, so pointers and references handed out earlier, main()
            // included, must not be kept across a reset.
            s_Displays = StartDisplays();
            Display::displaysUpdated.Clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_Displays;
}

bool ValidDisplaySize(const char* operation, int width, int height) {
    if (width >= 1 && height >= 1) return true;
    Debug::LogErrorFormat("{0}: invalid size {1} x {2}.", operation, width, height);
    return false;
}

// The reset hook is in place before anyone subscribes to displaysUpdated.
const bool kDisplaysHooked = (AllDisplays(), true);

}  // namespace

// Being main is a matter of position; the list always has a first entry because Remove never takes
// it.
bool Display::isMain() const { return AllDisplays().front().get() == this; }
int Display::renderingWidth() const { return isMain() ? Screen::width() : m_RenderingWidth; }
int Display::renderingHeight() const { return isMain() ? Screen::height() : m_RenderingHeight; }

void Display::SetRenderingResolution(int width, int height) {
    if (!ValidDisplaySize("Display.SetRenderingResolution", width, height)) return;
    if (isMain()) {
        // Passes the current full-screen state and refresh rate back, so only the size is asked to
        // change.
        Screen::SetResolution(width, height, Screen::fullScreen(), Screen::currentResolution().refreshRate);
        return;
    }
    m_RenderingWidth = width;
    m_RenderingHeight = height;
}

void Display::Activate() {
    // A repeated call must not overwrite a rendering size set since the first activation.
    if (m_Active) return;
    m_Active = true;
    if (!isMain()) {
        m_RenderingWidth = m_SystemWidth;
        m_RenderingHeight = m_SystemHeight;
    }
}

std::vector<Display*> Display::displays() {
    std::vector<Display*> list;
    for (const auto& display : AllDisplays()) list.push_back(display.get());
    return list;
}

Display& Display::main() { return *AllDisplays().front(); }

void Display::SetMainSystemSize(int width, int height) {
    if (!ValidDisplaySize("Display.SetMainSystemSize", width, height)) return;
    main().m_SystemWidth = width;
    main().m_SystemHeight = height;
}

Display* Display::Add(int systemWidth, int systemHeight) {
    if (!ValidDisplaySize("Display.Add", systemWidth, systemHeight)) return nullptr;
    // Each display has its own allocation, so growing the list leaves earlier pointers valid.
    Display* added = AllDisplays().emplace_back(std::make_unique<Display>(systemWidth, systemHeight)).get();
    displaysUpdated.Invoke();
    return added;
}

bool Display::Remove(const Display* display) {
    auto& all = AllDisplays();
    // Starts at the second entry, so the main display, like null or an unknown pointer, gives
    // false and raises no event.
    const auto it = std::find_if(all.begin() + 1, all.end(), [&](const auto& d) { return d.get() == display; });
    if (it == all.end()) return false;
    // The display is destroyed before the event, so subscribers must not use a pointer to it.
    all.erase(it);
    displaysUpdated.Invoke();
    return true;
}

}  // namespace Engine

// Drives the debug menu of a development build through the app: a list of
// actions played once the menu is open and idle, and the fingers and keys
// they use (a grid button where the last GUI frame drew it, a canvas control
// by name, characters typed into the focused field).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/ScreenControls.h"
#include "engine/Application.h"
#include "engine/gui/GUIRecording.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "tests/support/ScreenFingers.h"

namespace DebugMenuDrive {

inline constexpr std::string_view kMenu = "DEBUG_MENU_SCENE";

/// Plays the menu one action at a time: an action answers the frames to
/// wait before the next one, or -1 to be asked again next frame.
struct MenuDriver {
    std::vector<std::function<long()>> actions;
    std::size_t index = 0;
    long next = 0;
    bool opened = false;  // the menu was open and idle once

    Tamsel::Racing::RunExitCode AfterFrame(long frame) {
        if (frame < next) return Tamsel::Racing::RunExitCode::Ok;
        if (!opened) {
            if (ScreenFingers::TopViewKey() != kMenu || !ScreenFingers::FlowIdle() ||
                Engine::GUIRecording::Find("Next Day") == nullptr)
                return Tamsel::Racing::RunExitCode::Ok;
            opened = true;
            next = frame + 10;  // the menu settles
            return Tamsel::Racing::RunExitCode::Ok;
        }
        if (index >= actions.size()) {
            Engine::Application::Quit();
            return Tamsel::Racing::RunExitCode::Ok;
        }
        const long wait = actions[index]();
        if (wait >= 0) {
            ++index;
            next = frame + wait;
        }
        return Tamsel::Racing::RunExitCode::Ok;
    }
    bool Done() const { return index >= actions.size(); }
};

/// A finger's tap on the grid button with this label, where the last GUI frame drew it.
inline long TapButton(const std::string& label) {
    const Engine::GUIControlRecord* button = Engine::GUIRecording::Find(label);
    if (button == nullptr) return -1;
    const Engine::Rect& r = button->rect;
    return ScreenFingers::Tap(
               {r.x + r.width / 2.0f, static_cast<float>(Engine::Screen::height()) - (r.y + r.height / 2.0f)}) +
           3;
}

/// A finger's tap on a canvas control by its name or path, as the input documents name it.
inline long TapControl(const std::string& target) {
    std::string why;
    const auto at = Tamsel::Racing::ScreenControls::Resolve(target, why);
    if (!at) return -1;
    return ScreenFingers::Tap(*at) + 3;
}

/// Characters typed in one frame into the focused field.
inline long Type(const std::string& text) {
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    source->setDesktop(false);
    Engine::InputFrame frame;
    frame.text = text;
    source->AddFrame(frame);
    Engine::Input::SetSource(source);
    return 3;
}

}  // namespace DebugMenuDrive

// The development overlays of the logging package: in development builds,
// before the first scene loads, the template "Templates/Debug/DebugOverlays"
// (the frame-rate readout and the debug-buttons toggle) is put in the scene
// and kept across scene loads. Release builds get nothing.
#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Tamsel::Debugging {

class DebugOverlays {
public:
    static constexpr std::string_view TemplatePath = "Templates/Debug/DebugOverlays";

    DebugOverlays() = delete;

    /// The load-time hook: the overlays' object in development builds (null otherwise, or logged when the
    /// template is missing).
    static Engine::GameObject* Install();
};

}  // namespace Tamsel::Debugging

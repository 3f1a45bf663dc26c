// The frame step that decides what each camera sees, after every late update
// and before the frame's pictures: the level each level-of-detail group
// shows to each camera, then the culling groups' tests and callbacks. It
// joins the engine's own steps when the first group is made.
#pragma once

#include <string_view>

namespace Engine {

class VisibilityStep {
public:
    static constexpr std::string_view kTag = "Engine.Visibility";

    /// Adds the step to the engine's own (once).
    static void Ensure();
    static void Run();
};

}  // namespace Engine

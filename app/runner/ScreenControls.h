// What a finger can tap on the screen as it stands: every visible,
// interactable control, found from what the touches are tested against (the
// canvases' raycast targets under the event system, and the world-space
// touchables the touch manager's cameras hit), each with the screen point a
// tap lands on. A control counts only when a tap at that point reaches it,
// so one covered by another is left out. Scripted input resolves a finger's
// named target through it, and the crawl taps what it finds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

struct ScreenControl {
    Engine::Ref<Engine::GameObject> object;  // the object that handles the tap
    std::string path;                        // its path in its scene, "Root/Child/Button"
    Engine::Vector2 point;                   // where a tap lands, in screen pixels from the bottom left
    bool canvas = false;                     // a canvas control (else a world-space touchable)
};

class ScreenControls {
public:
    /// The controls a tap reaches now, canvas controls first, each once.
    static std::vector<ScreenControl> Find();

    /// The object's path in its scene, from its root.
    static std::string PathOf(const Engine::GameObject& object);

    /// True when `target` names the object at `path`: its whole path, its
    /// last parts ("Panel/Button") or its name.
    static bool Names(const std::string& path, const std::string& target);

    /// The screen point of a target: a path in a loaded scene (from a root,
    /// or its last parts), or an object's name. Nothing, with the reason in
    /// `why`, when no object has that name or path, when it is hidden, or
    /// when no tap reaches it (not interactable, or covered).
    static std::optional<Engine::Vector2> Resolve(const std::string& target, std::string& why);
};

}  // namespace Tamsel::Racing

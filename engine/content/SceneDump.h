// A loaded scene written to be read, not loaded back (the app's
// --dump-scene): what no document holds is noted in place with no warning.
// A component of an unregistered type (the plain singletons kept across
// scenes) is written as {"type": its class, "unregistered": true}; a
// reference the document cannot name (an object of another scene) as
// {"unresolved": its name, "why": the reason}.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Scene;

namespace SceneDump {
/// The scene's document, as Content::WriteScene writes it, in dump form.
nlohmann::json Write(Scene scene);
/// Whether a dump is being written now (the writers ask).
bool Writing();
}  // namespace SceneDump

}  // namespace Engine

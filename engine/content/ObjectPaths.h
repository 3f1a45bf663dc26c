// Paths of object names inside a document, as references are written:
// "Body/Wheel" walks down from the document's top, "Wheel[1]" is the second
// child named "Wheel". Used by the content layer only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::ObjectPaths {

/// The object a path names among `roots` (see ReadContext::SetRoots), or null.
GameObject* Find(const std::vector<GameObject*>& roots, bool rootsNamed, std::string_view path);
/// The object a path names below `root` (the empty path is the root), or null.
GameObject* FindBelow(GameObject* root, std::string_view path);
/// The path of `object` from the document's top, or nothing when it lies
/// outside the document.
std::optional<std::string> PathOf(const GameObject& object, const std::vector<const GameObject*>& roots,
                                  bool rootsNamed);

}  // namespace Engine::ObjectPaths

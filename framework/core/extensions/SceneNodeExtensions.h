// Operations on scene nodes (game objects): layers and hide flags set on a
// node or on its whole hierarchy (inactive nodes included), layers by index
// or by layer name, and fetching a component or adding it when missing. A null (or destroyed)
// node throws ArgumentNullException("self").
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

class SceneNodeExtensions {
public:
    SceneNodeExtensions() = delete;

    /// Sets the node's layer; with `isRecursive` also every descendant's,
    /// depth first through the children.
    static void SetLayer(Engine::GameObject* self, int layerIndex, bool isRecursive);
    /// The same with the index the engine gives the layer name (an unknown
    /// name is logged and changes nothing).
    static void SetLayer(Engine::GameObject* self, std::string_view layerName, bool isRecursive);
    /// Sets the layer of the node and of every transform below it.
    static void ChangeLayersRecursively(Engine::GameObject* self, int layerIndex);
    static void ChangeLayersRecursively(Engine::GameObject* self, std::string_view layerName);

    /// Sets the node's hide flags; with `isRecursive` also every
    /// descendant's, depth first through the children.
    static void SetHideFlags(Engine::GameObject* self, Engine::HideFlags flags, bool isRecursive);

    /// The node's component of type T, else a newly added one.
    template <typename T>
    static T* GetOrAddComponent(Engine::GameObject* self) {
        RequireObject(self, "self");
        return self->GetOrAddComponent<T>();
    }
};

}  // namespace Tamsel::Extensions

// Layer operations on scene objects: a node and its descendants, a list of
// components (a missing element is skipped, or read as layer 0), and a list
// of components given the layers of a list of the same length.
#pragma once

#include <vector>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing::Rendering::Highlights {

class SceneNodeUtility {
public:
    /// The node and, depth first in child order, every descendant.
    static void SetLayer(Engine::GameObject* parent, int layer);
    /// The node of each present element; a missing list throws ArgumentNullException.
    static void SetLayer(const std::vector<Engine::Component*>* elements, int layer);
    /// Empties `layers`, then appends each element's layer (0 for a missing
    /// one); a missing list of elements throws ArgumentNullException.
    static void GetLayers(const std::vector<Engine::Component*>* elements, std::vector<int>& layers);
    /// Each present element gets the layer of its index. Both lists are
    /// required (ArgumentNullException) and of one length
    /// (ArgumentOutOfRangeException, nothing changed).
    static void SetLayers(const std::vector<Engine::Component*>* elements, const std::vector<int>* layers);
};

}  // namespace Tamsel::Racing::Rendering::Highlights

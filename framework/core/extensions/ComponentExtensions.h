// Operations on components: the world box around every renderer of a node
// (and of its descendants when asked).
#pragma once

#include "engine/math/Bounds.h"

namespace Engine {
class Component;
}

namespace Tamsel::Extensions {

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    /// The box enclosing the world bounds of the renderers on the
    /// component's node (and, with `includeChildren`, on its descendants;
    /// inactive ones only with `includeInactive`). The empty box at the
    /// origin when there is no renderer. A null component throws
    /// ArgumentNullException("self").
    static Engine::Bounds GetCompositeRendererBounds(const Engine::Component* self, bool includeChildren,
                                                     bool includeInactive);
};

}  // namespace Tamsel::Extensions

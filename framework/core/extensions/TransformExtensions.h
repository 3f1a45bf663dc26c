// Operations on transforms: the identity reset used right after an object is
// placed under a new parent, world-scale setting, the path of names from an
// ancestor, and a search of a hierarchy by part of a name. A null (or
// destroyed) transform throws ArgumentNullException("self").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Extensions {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    /// Local scale one, then local position zero and identity rotation in one setting.
    static void SetIdentity(Engine::Transform* self);
    /// Local scale one, local position zero, local Euler angles zero, as three settings.
    static void ResetLocalValues(Engine::Transform* self);
    /// Sets the local scale so that the world scale becomes the given one (a
    /// zero world component gives a non-finite local one).
    static void SetLossyScale(Engine::Transform* self, Engine::Vector3 lossyScale);
    /// The names from the ancestor just below `root` (the topmost ancestor
    /// when `root` is null or not an ancestor) down to this transform, joined
    /// with "/"; this transform's own name always ends it.
    static std::string GetRelativePath(const Engine::Transform* self, const Engine::Transform* root);
    /// Appends, depth first in child order, this transform and every
    /// descendant whose name contains `name`.
    static void FindChildrenByName(Engine::Transform* self, std::vector<Engine::Transform*>& list,
                                   std::string_view name, bool ignoreCase);
};

}  // namespace Tamsel::Extensions

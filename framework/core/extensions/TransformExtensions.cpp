/*
 * Resets and scales transforms, builds name paths and searches hierarchies by name. Paths are
 * built by walking up the parent links, searches by recursing down through the children. Each
 * public method rejects a null transform before using it, and the name matching is left to
 * TextComparison.
 */
#include "framework/core/extensions/TransformExtensions.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/core/extensions/ObjectArguments.h"
#include "framework/core/extensions/TextComparison.h"

namespace Tamsel::Extensions {

namespace {

// Tests a transform before its children, so a parent precedes its descendants in the list. The
// list is only appended to, never cleared, and an empty name matches every transform. Recursion
// goes as deep as the hierarchy.
void CollectByName(Engine::Transform* transform, std::vector<Engine::Transform*>& list, std::string_view name,
                   eStringComparison mode) {
    if (TextComparison::Contains(transform->name(), name, mode)) list.push_back(transform);
    for (int i = 0; i < transform->childCount(); ++i) CollectByName(transform->GetChild(i), list, name, mode);
}

}  // namespace

void TransformExtensions::SetIdentity(Engine::Transform* self) {
    RequireObject(self, "self");
    self->setLocalScale(Engine::Vector3::one);
    self->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
}

void TransformExtensions::ResetLocalValues(Engine::Transform* self) {
    RequireObject(self, "self");
    self->setLocalScale(Engine::Vector3::one);
    self->setLocalPosition(Engine::Vector3::zero);
    self->setLocalEulerAngles(Engine::Vector3::zero);
}

void TransformExtensions::SetLossyScale(Engine::Transform* self, Engine::Vector3 lossyScale) {
    RequireObject(self, "self");
    const Engine::Vector3 local = self->localScale();
    const Engine::Vector3 world = self->lossyScale();
    // World over local is what the ancestors contribute, so dividing the wanted scale by it gives
    // the new local one. With local 2 and world 6, asking for 12 gives 12 * 2 / 6 = 4, and 4 times
    // the ancestors' 3 is 12.
    self->setLocalScale(
        {lossyScale.x * local.x / world.x, lossyScale.y * local.y / world.y, lossyScale.z * local.z / world.z});
}

std::string TransformExtensions::GetRelativePath(const Engine::Transform* self, const Engine::Transform* root) {
    RequireObject(self, "self");
    // Up to (not including) the root; to the top when the root is not above.
    std::vector<const Engine::Transform*> chain{self};
    // The walk starts at the parent, so self is never compared with root; passing self as root
    // gives the full path from the top.
    for (const Engine::Transform* t = self->parent(); t != nullptr && t != root; t = t->parent()) chain.push_back(t);
    std::string path;
    // The chain runs from self upwards and is read backwards: Hand, Arm, Body becomes
    // "Body/Arm/Hand".
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

void TransformExtensions::FindChildrenByName(Engine::Transform* self, std::vector<Engine::Transform*>& list,
                                             std::string_view name, bool ignoreCase) {
    RequireObject(self, "self");
    CollectByName(self, list, name,
                  ignoreCase ? eStringComparison::InvariantCultureIgnoreCase : eStringComparison::InvariantCulture);
}

}  // namespace Tamsel::Extensions

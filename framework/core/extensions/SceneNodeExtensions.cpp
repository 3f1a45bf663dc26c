/*
 * Applies a layer or hide flags to a game object alone or to its whole subtree. The overloads that
 * take a layer name resolve it to an index and then call the overload that takes an index, so a
 * failed lookup changes no node. SetLayer and SetHideFlags write while they descend;
 * ChangeLayersRecursively gathers the subtree first and writes afterwards.
 */
#include "framework/core/extensions/SceneNodeExtensions.h"

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"

namespace Tamsel::Extensions {

namespace {

void SetLayerDown(Engine::GameObject* node, int layer) {
    node->setLayer(layer);
    Engine::Transform* t = node->transform();
    // A null child is skipped; the recursion ends at nodes without children.
    for (int i = 0; i < t->childCount(); ++i)
        if (Engine::Transform* child = t->GetChild(i)) SetLayerDown(child->gameObject(), layer);
}

void SetHideFlagsDown(Engine::GameObject* node, Engine::HideFlags flags) {
    node->setHideFlags(flags);
    Engine::Transform* t = node->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (Engine::Transform* child = t->GetChild(i)) SetHideFlagsDown(child->gameObject(), flags);
}

// Appends in pre-order, a parent before its children, and does not clear what `out` already holds.
void GatherTransforms(Engine::Transform* t, std::vector<Engine::Transform*>& out) {
    out.push_back(t);
    for (int i = 0; i < t->childCount(); ++i) GatherTransforms(t->GetChild(i), out);
}

/// The layer's index, or -1 (logged) for a name no layer has.
int LayerIndex(std::string_view layerName) {
    const int index = Engine::LayerMask::NameToLayer(layerName);
    if (index < 0) Engine::Debug::LogError("There is no layer named '" + std::string(layerName) + "'.");
    return index;
}

}  // namespace

void SceneNodeExtensions::SetLayer(Engine::GameObject* self, int layerIndex, bool isRecursive) {
    RequireObject(self, "self");
    if (isRecursive)
        SetLayerDown(self, layerIndex);
    else
        self->setLayer(layerIndex);
}

void SceneNodeExtensions::SetLayer(Engine::GameObject* self, std::string_view layerName, bool isRecursive) {
    RequireObject(self, "self");
    // Layer 0 is valid, so only negative results are refused. The int argument selects the index
    // overload, so this does not call itself.
    if (const int index = LayerIndex(layerName); index >= 0) SetLayer(self, index, isRecursive);
}

void SceneNodeExtensions::ChangeLayersRecursively(Engine::GameObject* self, int layerIndex) {
    RequireObject(self, "self");
    std::vector<Engine::Transform*> transforms;
    // The list is complete before the first layer is written, so the writes do not depend on a
    // walk still in progress.
    GatherTransforms(self->transform(), transforms);
    for (Engine::Transform* t : transforms) t->gameObject()->setLayer(layerIndex);
}

void SceneNodeExtensions::ChangeLayersRecursively(Engine::GameObject* self, std::string_view layerName) {
    RequireObject(self, "self");
    if (const int index = LayerIndex(layerName); index >= 0) ChangeLayersRecursively(self, index);
}

void SceneNodeExtensions::SetHideFlags(Engine::GameObject* self, Engine::HideFlags flags, bool isRecursive) {
    RequireObject(self, "self");
    if (isRecursive)
        SetHideFlagsDown(self, flags);
    else
        self->setHideFlags(flags);
}

}  // namespace Tamsel::Extensions

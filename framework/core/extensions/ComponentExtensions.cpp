/*
 * Gathers the renderers of a live component's node, or of its whole hierarchy, into a pooled list
 * and merges their world boxes into one.
 */
#include "framework/core/extensions/ComponentExtensions.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "framework/core/collections/CollectionPool.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

Engine::Bounds ComponentExtensions::GetCompositeRendererBounds(const Engine::Component* self, bool includeChildren,
                                                               bool includeInactive) {
    RequireObject(self, "self");
    auto renderers = Collections::CollectionPool<std::vector<Engine::Renderer*>>::Get();
    const Engine::GameObject* node = self->gameObject();
    // A live component without a node gives the default box instead of an error.
    if (node == nullptr) return {};
    if (includeChildren) {
        node->VisitHierarchy(includeInactive, [&](const Engine::GameObject& go) {
            go.GetComponents(*renderers);
            return true;
        });
    } else {
        node->GetComponents(*renderers);
    }

    // The first live renderer replaces the default box rather than merging with it; otherwise a
    // lone renderer spanning x 4 to 6 would yield 0 to 6, stretched to the origin.
    bool first = true;
    Engine::Bounds box;
    for (Engine::Renderer* renderer : *renderers) {
        if (!Engine::IsAlive(renderer)) continue;
        const Engine::Bounds b = renderer->bounds();
        if (first) {
            box = b;
            first = false;
        } else {
            box.SetMinMax(Engine::Vector3::Min(box.min(), b.min()), Engine::Vector3::Max(box.max(), b.max()));
        }
    }
    return box;
}

}  // namespace Tamsel::Extensions

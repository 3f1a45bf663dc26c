/*
 * Connects one object to the canvas update registry and turns the registry's callbacks into
 * events. Enabling queues the object, disabling and destroying take it out, and `ForceRebuild`
 * queues it again after an immediate layout.
 */
#include "framework/meta/ui/layout/CanvasElementEvents.h"

#include "engine/content/FieldTable.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Tamsel::UI {

void CanvasElementEvents::ForceRebuild() {
    if (Engine::RectTransform* rect = rectTransform()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // Queued even without a rectangle, so listeners still hear from the registry's next pass.
    Engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
}

void CanvasElementEvents::Rebuild(Engine::CanvasUpdate executing) {
    // Other stages passed in raise nothing here.
    if (executing == Engine::CanvasUpdate::Layout) Rebuilt.Invoke();
}

Engine::Transform* CanvasElementEvents::ElementTransform() const { return transform(); }

void CanvasElementEvents::OnEnable() {
    UIBehaviour::OnEnable();
    Engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
}

void CanvasElementEvents::OnDisable() {
    Engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    UIBehaviour::OnDisable();
}

void CanvasElementEvents::OnDestroy() {
    // The registry was handed this object's pointer, so the entry must be gone before the object
    // is.
    Engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    UIBehaviour::OnDestroy();
}

void CanvasElementEvents::DescribeFields(Engine::FieldTable<CanvasElementEvents>&) {}

}  // namespace Tamsel::UI

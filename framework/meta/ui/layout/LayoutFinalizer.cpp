/*
 * Listens for the end of its object's layout and then disables the layout components selected by a
 * bit mask. Waking finds or adds the event source, enabling subscribes to it and disabling
 * unsubscribes. The subscription outlives the first call, so components switched on again later
 * are switched off at the next completed layout.
 */
#include "framework/meta/ui/layout/LayoutFinalizer.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/meta/ui/layout/CanvasElementEvents.h"

namespace Tamsel::UI {

void LayoutFinalizer::Awake() {
    _events = GetComponent<CanvasElementEvents>();
    // Added when missing, since `OnEnable` has nothing to subscribe to without it.
    if (!_events) _events = gameObject()->AddComponent<CanvasElementEvents>();
}

void LayoutFinalizer::OnEnable() {
    if (CanvasElementEvents* events = _events.get())
        events->LayoutCompleted.Add({this, &LayoutFinalizer::FinalizeLayout});
}

void LayoutFinalizer::OnDisable() {
    if (CanvasElementEvents* events = _events.get())
        events->LayoutCompleted.Remove({this, &LayoutFinalizer::FinalizeLayout});
}

// Each bit is tested on its own: a mask of 20 (4 + 16) disables content-size fitters and layout
// groups, while the default has all four bits set.
void LayoutFinalizer::FinalizeLayout() {
    Engine::GameObject* root = gameObject();
    if (Masks(LayoutComponentMask::AspectRatioFitter))
        SetBehavioursEnabled<Engine::AspectRatioFitter>(root, false, _includeChildren, _includeSelf);
    if (Masks(LayoutComponentMask::ContentSizeFitter))
        SetBehavioursEnabled<Engine::ContentSizeFitter>(root, false, _includeChildren, _includeSelf);
    if (Masks(LayoutComponentMask::LayoutElement))
        SetBehavioursEnabled<Engine::LayoutElement>(root, false, _includeChildren, _includeSelf);
    if (Masks(LayoutComponentMask::LayoutGroup))
        SetBehavioursEnabled<Engine::LayoutGroup>(root, false, _includeChildren, _includeSelf);
}

void LayoutFinalizer::DescribeFields(Engine::FieldTable<LayoutFinalizer>& f) {
    f.Field("_componentsMask", &LayoutFinalizer::_componentsMask);
    f.Field("_includeChildren", &LayoutFinalizer::_includeChildren);
    f.Field("_includeSelf", &LayoutFinalizer::_includeSelf);
}

}  // namespace Tamsel::UI

/*
 * Ties relinking to the events of one component: a single handler sits on both events and calls
 * the derived class's UpdateNavigationLinks. The subscriptions name this object, so they are taken
 * off when the component changes and on destruction.
 */
#include "framework/meta/ui/navigation/NavigationLayout.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/ui/layout/CanvasElementEvents.h"

namespace Tamsel::UI {

void NavigationLayout::Initialize(CanvasElementEvents* canvasElementEvents) {
    // Must run before the new component is stored, because removal works on the stored one.
    ClearCanvasElementEvents();
    _canvasElementEvents = canvasElementEvents;
    UpdateNavigationLinks();
    SetupCanvasElementEvents();
}

void NavigationLayout::SetupCanvasElementEvents() {
    if (CanvasElementEvents* events = _canvasElementEvents.get()) {
        events->LayoutCompleted.Add({this, &NavigationLayout::HandleLayoutEvent});
        events->Rebuilt.Add({this, &NavigationLayout::HandleLayoutEvent});
    }
}

void NavigationLayout::ClearCanvasElementEvents() {
    if (CanvasElementEvents* events = _canvasElementEvents.get()) {
        events->LayoutCompleted.Remove({this, &NavigationLayout::HandleLayoutEvent});
        events->Rebuilt.Remove({this, &NavigationLayout::HandleLayoutEvent});
    }
}

// A derived class that overrides this must still call it, or the subscriptions stay behind.
void NavigationLayout::OnDestroy() { ClearCanvasElementEvents(); }

void NavigationLayout::DescribeFields(Engine::FieldTable<NavigationLayout>& f) {
    f.Field("CanvasElementEvents", &NavigationLayout::_canvasElementEvents);
}

}  // namespace Tamsel::UI

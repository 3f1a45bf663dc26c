// The base of a screen's navigation links: once initialised with the
// screen's layout-event component it links its groups, and again after
// every layout pass and rebuild, until it is destroyed.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::UI {

class CanvasElementEvents;

class NavigationLayout : public Engine::Behaviour {
public:
    CanvasElementEvents* Events() const { return _canvasElementEvents.get(); }

    /// Stores the events component, links once, then re-links on its
    /// LayoutCompleted and Rebuilt.
    virtual void Initialize(CanvasElementEvents* canvasElementEvents);
    virtual void UpdateNavigationLinks() = 0;

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<NavigationLayout>& f);

protected:
    void SetupCanvasElementEvents();
    void ClearCanvasElementEvents();

private:
    void HandleLayoutEvent() { UpdateNavigationLinks(); }

    Engine::Ref<CanvasElementEvents> _canvasElementEvents;
};

}  // namespace Tamsel::UI

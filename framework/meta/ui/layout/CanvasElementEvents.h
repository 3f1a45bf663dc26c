// Relays the canvas update cycle of its rectangle as events: while enabled
// it is queued for the canvas's layout rebuild, and the rebuild, the end of
// the layout stages and the end of the graphic stages raise `Rebuilt`,
// `LayoutCompleted` and `GraphicUpdateCompleted`. `ForceRebuild` lays its
// rectangle out at once and queues it again.
#pragma once

#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace Tamsel::UI {

class CanvasElementEvents : public Engine::UIBehaviour, public Engine::ICanvasElement {
public:
    Tamsel::Event<> LayoutCompleted;
    Tamsel::Event<> GraphicUpdateCompleted;
    Tamsel::Event<> Rebuilt;

    void ForceRebuild();

    // ICanvasElement.
    void Rebuild(Engine::CanvasUpdate executing) override;
    void LayoutComplete() override { LayoutCompleted.Invoke(); }
    void GraphicUpdateComplete() override { GraphicUpdateCompleted.Invoke(); }
    Engine::Transform* ElementTransform() const override;
    Engine::Object* ElementOwner() const override { return const_cast<CanvasElementEvents*>(this); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CanvasElementEvents>& f);
};

}  // namespace Tamsel::UI

/*
 * Creates, registers and drops the blocking component along with the scene component's life.
 */
#include "framework/flow_ui/input/TouchBlocker.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Input {

void TouchBlocker::Start() {
    // A repeated Start reuses the existing component but registers it again with the current
    // Priority.
    if (_blockingComponent == nullptr) _blockingComponent = std::make_unique<BlockingComponent>(this);
    _blockingComponent->RegisterTouchComponent(Priority);
}

void TouchBlocker::OnDestroy() {
    // Nothing to undo if Start never ran.
    if (_blockingComponent == nullptr) return;
    _blockingComponent->UnregisterTouchComponent();
    _blockingComponent.reset();
}

void TouchBlocker::DescribeFields(Engine::FieldTable<TouchBlocker>& f) { f.Field("Priority", &TouchBlocker::Priority); }

}  // namespace Tamsel::Input

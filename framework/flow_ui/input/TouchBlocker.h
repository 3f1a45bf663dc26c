// A scene component that keeps touches from reaching what lies behind its
// node's collider: when it starts it registers a blocking component at its
// priority, and when it is destroyed it unregisters it. Further blockers
// derive from it.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/BlockingComponent.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Tamsel::Input {

class TouchBlocker : public Engine::Behaviour {
public:
    TouchPriority Priority = TouchPriority::Interface6;  // the blocker's place among the touch handlers

    /// The blocking component; null before the blocker starts and after it is destroyed.
    BlockingComponent* GetBlockingComponent() const { return _blockingComponent.get(); }

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TouchBlocker>& f);

private:
    std::unique_ptr<BlockingComponent> _blockingComponent;
};

}  // namespace Tamsel::Input

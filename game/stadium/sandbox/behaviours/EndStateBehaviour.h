// Ends its world object's current state when triggered, so the next begins.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class EndStateBehaviour : public WorldObjectBehavior {
public:
    void TriggerBehavior() override;

    static void DescribeFields(Engine::FieldTable<EndStateBehaviour>&) {}
};

}  // namespace KOVA::WorldObjects

// Keeps the counts of a world object's trigger counters that share it, so a
// count lives across the object's states instead of restarting with each.
#pragma once

#include <map>

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBaseController.h"

namespace KOVA::WorldObjects {

class TriggerCounterBehaviour;

class TriggerCounterController : public WorldObjectBaseController {
public:
    /// Adds the counter with a count of 0; a counter already there keeps its count.
    void RegisterBehaviour(TriggerCounterBehaviour* behaviour);
    void UnRegisterBehaviour(TriggerCounterBehaviour* behaviour);
    /// The new count; 0, changing nothing, for a counter not registered.
    int IncrementTriggerCounter(TriggerCounterBehaviour* behaviour);
    void ResetTriggers(TriggerCounterBehaviour* behaviour);
    bool IsRegistered(const TriggerCounterBehaviour* behaviour) const;
    /// The base clean-up, then every count is forgotten.
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<TriggerCounterController>&) {}

private:
    std::map<const TriggerCounterBehaviour*, int> _registeredBehaviours;
};

}  // namespace KOVA::WorldObjects

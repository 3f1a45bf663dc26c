// Waits for other world objects: each listed object must reach its listed
// state (in any order); once all have, the behaviour ends its own object's
// state, or switches it to a named state. It fires once.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace RXN::WorldObjects {

/// One condition: an object and the state it must reach.
struct StateTriggerData {
    Engine::Ref<KOVA::WorldObjects::WorldObject> WorldObject;
    std::string StateID;

    static void DescribeFields(Engine::FieldTable<StateTriggerData>& fields);
};

class OtherWorldObjectStateTriggerBehaviour : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    std::vector<StateTriggerData>& TriggerDatas() { return _triggerDatas; }
    const std::vector<StateTriggerData>& CheckedTriggerDatas() const { return _checkedTriggerDatas; }
    /// The own object's state to switch to once all conditions are met; empty: end its current state.
    void SetStateID(std::string id) { _stateID = std::move(id); }

    void Initialize(KOVA::WorldObjects::WorldObjectContext* context) override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<OtherWorldObjectStateTriggerBehaviour>& fields);

private:
    void OnOtherStateBegin(KOVA::WorldObjects::WorldObjectContext* context);
    void StopListening(const std::vector<StateTriggerData>& datas);

    std::vector<StateTriggerData> _triggerDatas;  // the conditions still waited for
    std::string _stateID;
    std::vector<StateTriggerData> _checkedTriggerDatas;  // the conditions met so far
};

}  // namespace RXN::WorldObjects

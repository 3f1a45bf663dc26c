/*
 * Changes its own world object's state once a set of other world objects have each entered a given
 * state. It listens to the others' state starts and moves each fulfilled condition from the
 * pending list to the checked list; when the pending list runs empty, the conditions are put back
 * and the own object is switched. The order in which conditions are met does not matter, and they
 * need not hold at the same time.
 */
#include "game/stadium/props/OtherWorldObjectStateTriggerBehaviour.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"

namespace RXN::WorldObjects {

using KOVA::WorldObjects::WorldObjectContext;

void StateTriggerData::DescribeFields(Engine::FieldTable<StateTriggerData>& fields) {
    fields.Field("WorldObject", &StateTriggerData::WorldObject);
    fields.Field("StateID", &StateTriggerData::StateID);
}

void OtherWorldObjectStateTriggerBehaviour::DescribeFields(
    Engine::FieldTable<OtherWorldObjectStateTriggerBehaviour>& fields) {
    fields.Field("_triggerDatas", &OtherWorldObjectStateTriggerBehaviour::_triggerDatas);
    fields.Field("_stateID", &OtherWorldObjectStateTriggerBehaviour::_stateID);
}

// The other objects need their contexts by now: one without a context gets no listener.
void OtherWorldObjectStateTriggerBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    for (const StateTriggerData& data : _triggerDatas)
        if (KOVA::WorldObjects::WorldObject* other = data.WorldObject.get())
            if (WorldObjectContext* otherContext = other->Context())
                otherContext->AddOnNewStateBegin({this, &OtherWorldObjectStateTriggerBehaviour::OnOtherStateBegin});
}

void OtherWorldObjectStateTriggerBehaviour::OnOtherStateBegin(WorldObjectContext* context) {
    const KOVA::WorldObjects::WorldObjectState* state =
        context != nullptr ? context->CurrentWorldObjectState() : nullptr;
    if (state == nullptr || state->MachineStateID().empty()) return;
    // The state must match on the very object that reported it, since several objects can use the
    // same state ID. One call fulfils at most one condition.
    const auto met = std::find_if(_triggerDatas.begin(), _triggerDatas.end(), [&](const StateTriggerData& data) {
        const KOVA::WorldObjects::WorldObject* other = data.WorldObject.get();
        return other != nullptr && other->Context() == context && data.StateID == state->MachineStateID();
    });
    if (met == _triggerDatas.end()) return;
    // Copied before the erase, which invalidates the iterator.
    _checkedTriggerDatas.push_back(*met);
    _triggerDatas.erase(met);
    // A met condition stays met, even if that object later leaves the state.
    context->RemoveOnNewStateBegin({this, &OtherWorldObjectStateTriggerBehaviour::OnOtherStateBegin});
    if (!_triggerDatas.empty()) return;
    // The restored list is in the order of fulfilment. No listener is added here; that happens in
    // Initialize.
    _triggerDatas = std::move(_checkedTriggerDatas);
    _checkedTriggerDatas.clear();
    KOVA::WorldObjects::WorldObject* own = CurrentWorldObject();
    if (own == nullptr) return;
    // Without a configured state ID the current state is just ended, leaving the successor to the
    // object itself.
    if (_stateID.empty())
        own->ForceEndCurrentState();
    else if (WorldObjectContext* ownContext = own->Context())
        ownContext->SetState(_stateID);
}

void OtherWorldObjectStateTriggerBehaviour::StopListening(const std::vector<StateTriggerData>& datas) {
    for (const StateTriggerData& data : datas)
        if (KOVA::WorldObjects::WorldObject* other = data.WorldObject.get())
            if (WorldObjectContext* otherContext = other->Context())
                otherContext->RemoveOnNewStateBegin({this, &OtherWorldObjectStateTriggerBehaviour::OnOtherStateBegin});
}

void OtherWorldObjectStateTriggerBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    // While only some conditions are met, the entries are split over both lists, so both are
    // walked.
    StopListening(_triggerDatas);
    StopListening(_checkedTriggerDatas);
}

}  // namespace RXN::WorldObjects

/*
 * Runs a world object's state machine and passes the object's events to its states. Initialize
 * takes the owner and the culling group from a parameter dictionary, and both SetState overloads
 * end in one checked switch that announces a new state to its listeners. Zone, collision and touch
 * events reach the current state alone, visibility changes reach the owner's controllers as well,
 * and visual loading reaches every world-object state. Events for the current state are dropped
 * when there is none.
 */
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectCullingGroup.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"

namespace KOVA::WorldObjects {

void WorldObjectContext::DescribeFields(Engine::FieldTable<WorldObjectContext>&) {}

// Null both without a current state and when that state is not a WorldObjectState, so callers need
// a single test.
WorldObjectState* WorldObjectContext::CurrentWorldObjectState() const {
    return dynamic_cast<WorldObjectState*>(CurrentState());
}

// Asks for the whole group to be visible; without a group the answer is false.
bool WorldObjectContext::IsVisible() const {
    const WorldObjectCullingGroup* group = m_CullingGroup.get();
    return group != nullptr && group->IsAllVisible();
}

// States of other types are left out, so the list can be shorter than m_States.
std::vector<WorldObjectState*> WorldObjectContext::WorldObjectStates() const {
    std::vector<WorldObjectState*> states;
    for (const auto& state : m_States)
        if (auto* typed = dynamic_cast<WorldObjectState*>(state.get())) states.push_back(typed);
    return states;
}

// A key that is absent leaves the member as it was, unlike a key with a wrongly typed value.
void WorldObjectContext::Initialize(const Tamsel::Racing::ParameterDictionary& parameters) {
    // A key whose value is of another type gives null.
    if (parameters.contains(WORLD_OBJECT_PARENT_PARAM)) {
        WorldObject* const* owner = Tamsel::Racing::FindParameter<WorldObject*>(parameters, WORLD_OBJECT_PARENT_PARAM);
        m_WorldObject = owner != nullptr ? *owner : nullptr;
    }
    if (parameters.contains(CULLING_GROUP_PARAM)) {
        WorldObjectCullingGroup* const* group =
            Tamsel::Racing::FindParameter<WorldObjectCullingGroup*>(parameters, CULLING_GROUP_PARAM);
        m_CullingGroup = group != nullptr ? *group : nullptr;
    }
    // Always driven by its world object.
    SetUseEngineUpdate(false);
    MachineContext::Initialize(parameters);
}

void WorldObjectContext::SetState(std::string_view stateID) {
    auto* state = dynamic_cast<StateMachine::MachineState*>(GetState(stateID));
    // Stops here because the pointer overload accepts null: a mistyped id would otherwise go on as
    // a switch to no state.
    if (state == nullptr) {
        Tamsel::Debugging::Detamsel::LogErrorFormat(
            WorldObjectValidator::LOG_TAG, this, "[WorldObjectContext] {0}: no state \"{1}\"; the switch is skipped.",
            gameObject()->name(), stateID);
        return;
    }
    SetState(state);
}

void WorldObjectContext::SetState(StateMachine::MachineState* state) {
    // Membership is decided by pointer, not by id, so another context's state with the same id is
    // refused. Null skips the check and goes on to the base class.
    if (state != nullptr && std::find_if(m_States.begin(), m_States.end(),
                                         [state](const auto& own) { return own.get() == state; }) == m_States.end()) {
        Tamsel::Debugging::Detamsel::LogErrorFormat(
            WorldObjectValidator::LOG_TAG, this,
            "[WorldObjectContext] {0}: the state \"{1}\" is not one of its states; the switch is skipped.",
            gameObject()->name(), state->MachineStateID());
        return;
    }
    // Must be read before the base switch, which replaces the current state.
    m_PreviousState = CurrentWorldObjectState();
    MachineContext::SetState(state);
    WorldObjectState* current = CurrentWorldObjectState();
    // Listeners hear real changes only: A to B invokes them, while A to A does not, nor does a
    // switch that leaves no world-object state current.
    if (current != nullptr && current != m_PreviousState.get()) m_OnNewStateBegin.Invoke(this);
}

// A running context without force switches at once, through the membership check of SetState.
// Before initialisation, without a current state or with force, the state goes to the base class
// as its initial one.
void WorldObjectContext::SetInitialState(WorldObjectState* initialState, bool force) {
    if (IsInitialized() && CurrentState() != nullptr && !force)
        SetState(initialState);
    else
        MachineContext::SetInitialState(initialState);
}

// The base class cleans up first, while the owner, the group and the listeners are still set.
void WorldObjectContext::CleanUp() {
    MachineContext::CleanUp();
    m_WorldObject.reset();
    m_CullingGroup.reset();
    m_PreviousState.reset();
    m_OnNewStateBegin.Clear();
}

void WorldObjectContext::OnWithinZone(Caster* caster) {
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnWithinZone(caster);
}
void WorldObjectContext::OnZoneUpdate(Caster* caster) {
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnZoneUpdate(caster);
}
void WorldObjectContext::OnOutsideZone(Caster* caster) {
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnOutsideZone(caster);
}
void WorldObjectContext::OnZoneCancelled(Caster* caster) {
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnZoneCancelled(caster);
}
void WorldObjectContext::OnCollisionReceived(const CollisionDatas& collisionDatas) {
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnCollisionReceived(collisionDatas);
}
void WorldObjectContext::OnTouchBegan() {
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnTouchBegan();
}
void WorldObjectContext::OnTouchMoved() {
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnTouchMoved();
}
void WorldObjectContext::OnTouchEnded() {
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnTouchEnded();
}
void WorldObjectContext::OnTouchTapped() {
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnTouchTapped();
}
void WorldObjectContext::OnNaviationTouched() {
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnNavigationTouched();
}

// The culling group is given this context before the context is initialised, so a visibility call
// can come too early; it is dropped here. Controllers are told before the current state.
void WorldObjectContext::OnVisible() {
    if (!IsInitialized()) return;
    if (WorldObject* owner = m_WorldObject.get())
        for (const auto& controller : owner->Controllers())
            if (controller) controller->OnObjectVisible();
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnVisible();
}

void WorldObjectContext::OnHidden() {
    if (!IsInitialized()) return;
    if (WorldObject* owner = m_WorldObject.get())
        for (const auto& controller : owner->Controllers())
            if (controller) controller->OnObjectHidden();
    if (WorldObjectState* state = CurrentWorldObjectState()) state->OnHidden();
}

// Goes to every world-object state, not just the current one, so a state that begins later has
// heard of the visual too.
void WorldObjectContext::OnNewVisualLoaded(Engine::GameObject* asset) {
    for (WorldObjectState* state : WorldObjectStates()) state->OnNewVisualLoaded(asset);
}

void WorldObjectContext::OnVisualUnloading(Engine::GameObject* asset) {
    for (WorldObjectState* state : WorldObjectStates()) state->OnVisualUnloading(asset);
}

}  // namespace KOVA::WorldObjects

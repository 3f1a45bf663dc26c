/*
 * Fans each lifecycle call and event out to the state's behaviours in list order, skipping empty
 * references. Touches take a narrower path and reach only the behaviours that are touchable.
 * Arming happens on begin; both ways of leaving the state disarm through StopState, but only a
 * regular end moves on to the next state. Nothing here filters by whether a behaviour is active,
 * so each behaviour has to judge that itself. The list must not grow while a call is being handed
 * out, since adding can invalidate the running loop.
 */
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchableBehavior.h"

namespace KOVA::WorldObjects {

void WorldObjectState::DescribeFields(Engine::FieldTable<WorldObjectState>& fields) {
    fields.Field("m_WorldObjectBehaviors", &WorldObjectState::m_WorldObjectBehaviors);
}

// An empty reference needs no check of its own: dynamic_cast of a null pointer gives null, and the
// behaviour is skipped like one of another type.
template <typename F>
void WorldObjectState::ForEachTouchable(F&& call) const {
    for (const auto& behaviour : m_WorldObjectBehaviors)
        if (auto* touchable = dynamic_cast<WorldObjectTouchableBehavior*>(behaviour.get())) call(*touchable);
}

WorldObjectContext* WorldObjectState::GetWorldObjectContext() const {
    return dynamic_cast<WorldObjectContext*>(OwnerContext());
}

// Returns a separate list, so a caller may arm or disarm behaviours while walking it without
// disturbing the walk.
std::vector<WorldObjectBehavior*> WorldObjectState::ActiveBehaviours() const {
    std::vector<WorldObjectBehavior*> active;
    ForEachBehaviour([&active](WorldObjectBehavior& b) {
        if (b.IsBehaviourActive()) active.push_back(&b);
    });
    return active;
}

void WorldObjectState::Initialize(StateMachine::MachineContext* machineContext) {
    MachineState::Initialize(machineContext);
    // Read back through the owner context after the base call. It is null when the owner is not a
    // world-object context, and the behaviours are then initialised with null.
    WorldObjectContext* context = GetWorldObjectContext();
    ForEachBehaviour([context](WorldObjectBehavior& b) { b.Initialize(context); });
}

void WorldObjectState::OnBegin() {
    StateMachine::KOVAState::OnBegin();
    // Behaviours are armed after the base state's own begin step has finished.
    ForEachBehaviour([](WorldObjectBehavior& b) { b.ActivateBehavior(); });
}

void WorldObjectState::OnEnd() {
    // The next state begins (and its behaviours are armed) before this state's are disarmed.
    StateMachine::KOVAState::OnEnd();
    SetNextState();
    StopState();
}

// Cancelling does not call SetNextState, so the choice of the following state stays with whoever
// cancelled. The running flag drops first, then the behaviours are disarmed, and OnCancel reaches
// them last, when they are already inactive.
void WorldObjectState::OnCancel() {
    SetIsStateRunning(false);
    StopState();
    ForEachBehaviour([](WorldObjectBehavior& b) { b.OnCancel(); });
}

// Both OnEnd and OnCancel come through this virtual method, so an override affects either way of
// leaving the state.
void WorldObjectState::StopState() {
    ForEachBehaviour([](WorldObjectBehavior& b) { b.DeactivateBehavior(); });
}

// Passes the clean-up on without disarming first; a behaviour that is still active has to cope
// with that in its own CleanUp.
void WorldObjectState::CleanUp() {
    ForEachBehaviour([](WorldObjectBehavior& b) { b.CleanUp(); });
}

// Inactive behaviours are stepped as well.
void WorldObjectState::UpdateMachineState(float deltaTime) {
    ForEachBehaviour([deltaTime](WorldObjectBehavior& b) { b.UpdateBehaviour(deltaTime); });
}

void WorldObjectState::LateUpdateMachineState(float deltaTime) {
    ForEachBehaviour([deltaTime](WorldObjectBehavior& b) { b.LateUpdateBehaviour(deltaTime); });
}

void WorldObjectState::OnWithinZone(Caster* caster) {
    ForEachBehaviour([caster](WorldObjectBehavior& b) { b.OnWithinZone(caster); });
}
void WorldObjectState::OnZoneUpdate(Caster* caster) {
    ForEachBehaviour([caster](WorldObjectBehavior& b) { b.OnZoneUpdate(caster); });
}
void WorldObjectState::OnOutsideZone(Caster* caster) {
    ForEachBehaviour([caster](WorldObjectBehavior& b) { b.OnOutsideZone(caster); });
}
void WorldObjectState::OnZoneCancelled(Caster* caster) {
    ForEachBehaviour([caster](WorldObjectBehavior& b) { b.OnZoneCancelled(caster); });
}
void WorldObjectState::OnCollisionReceived(const CollisionDatas& collisionDatas) {
    ForEachBehaviour([&collisionDatas](WorldObjectBehavior& b) { b.OnCollisionReceived(collisionDatas); });
}
void WorldObjectState::OnVisible() {
    ForEachBehaviour([](WorldObjectBehavior& b) { b.OnVisible(); });
}
void WorldObjectState::OnHidden() {
    ForEachBehaviour([](WorldObjectBehavior& b) { b.OnHidden(); });
}
void WorldObjectState::OnNewVisualLoaded(Engine::GameObject* asset) {
    ForEachBehaviour([asset](WorldObjectBehavior& b) { b.OnNewVisualLoaded(asset); });
}
void WorldObjectState::OnVisualUnloading(Engine::GameObject* asset) {
    ForEachBehaviour([asset](WorldObjectBehavior& b) { b.OnVisualUnloading(asset); });
}
// This and the touch handlers below use ForEachTouchable, so a state without touchable behaviours
// ignores touches.
void WorldObjectState::OnTouchBegan() {
    ForEachTouchable([](WorldObjectTouchableBehavior& b) { b.OnTouchBegan(); });
}
void WorldObjectState::OnTouchMoved() {
    ForEachTouchable([](WorldObjectTouchableBehavior& b) { b.OnTouchMoved(); });
}
void WorldObjectState::OnTouchEnded() {
    ForEachTouchable([](WorldObjectTouchableBehavior& b) { b.OnTouchEnded(); });
}
void WorldObjectState::OnTouchTapped() {
    ForEachTouchable([](WorldObjectTouchableBehavior& b) { b.OnTouchTapped(); });
}
void WorldObjectState::OnNavigationTouched() {
    ForEachTouchable([](WorldObjectTouchableBehavior& b) { b.OnNavigationTouched(); });
}

}  // namespace KOVA::WorldObjects

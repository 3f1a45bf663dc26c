// The truck driving to the world object a behaviour sent it to: every
// physics step it looks for the target, and once it sees it, it stops and
// takes the next queued state; arriving without seeing it does the same, so
// the truck is never left busy. Begun without a target (no behaviour sent it),
// it logs and takes the next state at once. A touch ends the state instead
// of moving.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/characters/CharacterState.h"

namespace KOVA::WorldObjects {
class WorldObject;
}  // namespace KOVA::WorldObjects

namespace KOVA::Characters {

class CharacterLineOfSightController;
class NavigationController;

class CharacterMoveToTargetState : public CharacterState {
public:
    WorldObjects::WorldObject* CurrentTargetWorldObject() const { return m_CurrentTargetWorldObject.get(); }
    bool IsCheckingLineOfSight() const { return m_LineOfSightCheck; }
    Engine::Vector3 TargetPosition() const { return m_TargetPosition; }

    void Initialize(StateMachine::MachineContext* machineContext) override;
    void OnBegin() override;
    void OnEnd() override;
    void OnCancel() override;
    void CleanUp() override;
    /// Ends the state; the touch is not taken as a move.
    bool TryManualMove(Engine::Vector3 destination, bool isNewTouch, bool isTap) override;

    static void DescribeFields(Engine::FieldTable<CharacterMoveToTargetState>&) {}

protected:
    /// The line-of-sight test, once per physics step while the state runs.
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnArrival();
    void RemoveArrivalStep();
    void GoToNextState();

    Engine::Ref<WorldObjects::WorldObject> m_CurrentTargetWorldObject;
    Engine::Ref<CharacterLineOfSightController> m_LOSController;
    Engine::Ref<NavigationController> m_NavigationController;
    bool m_LineOfSightCheck = false;
    Engine::Vector3 m_TargetPosition;
};

}  // namespace KOVA::Characters

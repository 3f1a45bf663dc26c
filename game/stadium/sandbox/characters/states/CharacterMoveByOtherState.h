// The truck carried by something else (a platform, a keyframed sequence):
// its body no longer follows the ground, but it still smashes what it meets.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/CharacterState.h"

namespace KOVA::Characters {

class CollisionController;

class CharacterMoveByOtherState : public CharacterState {
public:
    void Initialize(StateMachine::MachineContext* machineContext) override;
    void OnBegin() override;
    void OnEnd() override;
    void OnCancel() override;
    void CleanUp() override;
    void UpdateMachineState(float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<CharacterMoveByOtherState>&) {}

private:
    Engine::Ref<CollisionController> m_CollisionController;
};

}  // namespace KOVA::Characters

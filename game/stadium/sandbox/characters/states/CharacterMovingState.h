// The truck driving where the player sent it: each update sweeps for
// collisions, a new tap or drag re-aims it (a drag-only truck refuses taps),
// and when it stops it takes the next queued state or parks.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/CharacterState.h"

namespace KOVA::Characters {

class CollisionController;

class CharacterMovingState : public CharacterState {
public:
    static constexpr std::string_view ENGINE_SFX_TAG = "VehicleEngineLoop";

    /// The state drives to the character's stored destination when it begins.
    virtual bool MoveToOnBegin() const { return true; }

    void Initialize(StateMachine::MachineContext* machineContext) override;
    void OnBegin() override;
    void OnCancel() override;
    void CleanUp() override;
    void UpdateMachineState(float deltaTime) override;
    bool TryManualMove(Engine::Vector3 destination, bool isNewTouch, bool isTap) override;
    void OnMovingStopped() override;

    static void DescribeFields(Engine::FieldTable<CharacterMovingState>&) {}

private:
    Engine::Ref<CollisionController> _collisionController;
};

}  // namespace KOVA::Characters

// The parked or hidden truck: body held, status effects and engine off; it
// may be held at its parent's origin every frame. Leaving it lets the body
// follow the ground again and restarts the default particles.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/CharacterState.h"

namespace KOVA::Characters {

class CharacterDeactivatedState : public CharacterState {
public:
    void SetResetLocalOnUpdate(bool value) { _resetLocalOnUpdate = value; }

    void OnBegin() override;
    void OnEnd() override;
    void OnCancel() override;
    void UpdateMachineState(float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<CharacterDeactivatedState>& fields);

private:
    void Reactivate();

    bool _resetLocalOnUpdate = false;
};

}  // namespace KOVA::Characters

// Moves the current truck along a path instead of its world object, with the
// truck's agent switched off for the whole move (and restarted at its end),
// optionally backing the truck out the way it came first.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/animation/MoveToBehaviour.h"

namespace RXN::WorldObjects {

class CharacterMoveToBehaviour : public KOVA::WorldObjects::MoveToBehaviour {
public:
    /// Below this navigation speed the truck has no way it came.
    static constexpr float MIN_BACK_OUT_SPEED = 0.00001f;

    void SetHandleAgent(bool value) { _handleAgent = value; }
    void SetBackOut(bool value, float distance = 3.0f) {
        _backOut = value;
        _backOutDistance = distance;
    }

    void TriggerBehavior() override;

    static void DescribeFields(Engine::FieldTable<CharacterMoveToBehaviour>& fields);

protected:
    void OnMoveDone() override;

private:
    bool _handleAgent = true;
    bool _backOut = false;
    float _backOutDistance = 3.0f;
};

}  // namespace RXN::WorldObjects

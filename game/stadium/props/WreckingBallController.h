// The wrecking ball on the crane: a hit (its trigger) spins the crane's cab
// a full turn; hits while the cab turns are ignored.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/props/CraneRotationController.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace RXN::WorldObjects {

class WreckingBallController : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    void SetCraneRotationController(CraneRotationController* crane) { _craneRotationController = crane; }
    void SetRotation(float degreesPerHit, float seconds) {
        _rotationPerHit = degreesPerHit;
        _rotationTime = seconds;
    }

    void TriggerBehavior() override;

    static void DescribeFields(Engine::FieldTable<WreckingBallController>& fields);

private:
    Engine::Ref<CraneRotationController> _craneRotationController;
    float _rotationPerHit = 360.0f;  // degrees
    float _rotationTime = 3.0f;      // seconds
};

}  // namespace RXN::WorldObjects

// A body in a stack: held with its initial constraints until it has been
// moved and settled (its vertical speed small, its velocity not zero), then
// given its final constraints for good.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/physics/Rigidbody.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBaseController.h"

namespace RXN::WorldObjects {

class StackableRigidbodyController : public KOVA::WorldObjects::WorldObjectBaseController {
public:
    /// The vertical speed (units per second, either way) under which a moved body counts as settled.
    static constexpr float MinConstraintYVelocity = 0.1f;

    void SetRigidbody(Engine::Rigidbody* body) { _rigidbody = body; }
    void SetConstraints(Engine::RigidbodyConstraints initial, Engine::RigidbodyConstraints final) {
        _initRigidbodyConstraints = initial;
        _finalRigidbodyConstraints = final;
    }
    bool AreConstraintsSet() const { return _areConstraintsSet; }

    void Initialize(KOVA::WorldObjects::WorldObject* worldObject) override;
    void LateUpdateController(float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<StackableRigidbodyController>& fields);

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::RigidbodyConstraints _initRigidbodyConstraints = Engine::RigidbodyConstraints::None;
    Engine::RigidbodyConstraints _finalRigidbodyConstraints = Engine::RigidbodyConstraints::None;
    bool _areConstraintsSet = false;  // settled: the final constraints are on
};

}  // namespace RXN::WorldObjects

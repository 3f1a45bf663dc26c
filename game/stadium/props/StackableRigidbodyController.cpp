/*
 * Holds a rigid body under its initial constraints and swaps them once for the final ones.
 * Initialize starts the wait, late updates poll the velocity, and the flag set at the swap ends
 * the polling until Initialize runs again.
 */
#include "game/stadium/props/StackableRigidbodyController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace RXN::WorldObjects {

void StackableRigidbodyController::DescribeFields(Engine::FieldTable<StackableRigidbodyController>& fields) {
    fields.Field("_rigidbody", &StackableRigidbodyController::_rigidbody);
    fields.Field("_initRigidbodyConstraints", &StackableRigidbodyController::_initRigidbodyConstraints);
    fields.Field("_finalRigidbodyConstraints", &StackableRigidbodyController::_finalRigidbodyConstraints);
}

void StackableRigidbodyController::Initialize(KOVA::WorldObjects::WorldObject* worldObject) {
    WorldObjectBaseController::Initialize(worldObject);
    if (Engine::Rigidbody* body = _rigidbody.get()) body->setConstraints(_initRigidbodyConstraints);
    _areConstraintsSet = false;
}

void StackableRigidbodyController::LateUpdateController(float deltaTime) {
    Engine::Rigidbody* body = _rigidbody.get();
    if (_areConstraintsSet || body == nullptr) return;
    // While the wait lasts, an inactive body object is switched on again at each late update.
    if (!body->gameObject()->activeInHierarchy()) body->gameObject()->SetActive(true);
    WorldObjectBaseController::LateUpdateController(deltaTime);
    const Engine::Vector3 velocity = body->velocity();
    // Exactly zero velocity means not yet moved: (2, 0.05, 0) settles, while (0, 0, 0) and (2,
    // -0.3, 0) keep waiting.
    if (std::fabs(velocity.y) <= MinConstraintYVelocity && velocity != Engine::Vector3::zero) {
        body->setConstraints(_finalRigidbodyConstraints);
        _areConstraintsSet = true;
    }
}

}  // namespace RXN::WorldObjects

/*
 * Relays sweep events from a collider to the collision handler that bound it. Initialize opens the
 * relay and CleanUp closes it; in between, each hit is forwarded with this receiver as its source,
 * followed by the completion call. Touch activation is not tested here, only stored.
 */
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/collisions/WorldObjectCollisionHandler.h"

namespace KOVA::WorldObjects {

void WorldObjectCastReceiver::Initialize(WorldObjectCollisionHandler* handler) {
    m_CollisionHandler = handler;
    _receivesCollisions = true;
}

void WorldObjectCastReceiver::CleanUp() {
    m_CollisionHandler.reset();
    _receivesCollisions = false;
}

void WorldObjectCastReceiver::OnCastReceived(Characters::Character* character, const Engine::RaycastHit& hit) {
    if (!_receivesCollisions) return;
    // The handler is checked as well as the flag, since Initialize raises the flag even for a null
    // handler.
    if (WorldObjectCollisionHandler* handler = m_CollisionHandler.get()) handler->OnCastReceived(this, character, hit);
}

void WorldObjectCastReceiver::OnCastingComplete() {
    if (!_receivesCollisions) return;
    if (WorldObjectCollisionHandler* handler = m_CollisionHandler.get()) handler->OnCastingComplete();
}

void WorldObjectCastReceiver::DescribeFields(Engine::FieldTable<WorldObjectCastReceiver>& fields) {
    fields.Field("m_IsActivatedByTouch", &WorldObjectCastReceiver::m_IsActivatedByTouch);
}

}  // namespace KOVA::WorldObjects

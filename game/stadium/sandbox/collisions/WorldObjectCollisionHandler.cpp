/*
 * Collects the hits of one sweep from all of an object's receivers and delivers them to its
 * context as a single list. Receivers call OnCastReceived for each hit and then OnCastingComplete;
 * the first completion delivers and empties the list, which makes the later ones harmless.
 * Receivers have to be in the list before Initialize, as that is where they are bound.
 */
#include "game/stadium/sandbox/collisions/WorldObjectCollisionHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"

namespace KOVA::WorldObjects {

void WorldObjectCollisionHandler::Initialize(WorldObject* worldObject) {
    WorldObjectBaseController::Initialize(worldObject);
    m_Context = worldObject != nullptr ? worldObject->Context() : nullptr;
    m_CollisionsThisFrame.reserve(MAX_COLLISIONS_PER_SWEEP);
    for (const auto& receiver : m_CastReceivers)
        if (WorldObjectCastReceiver* bound = receiver.get()) bound->Initialize(this);
}

void WorldObjectCollisionHandler::CleanUp() {
    WorldObjectBaseController::CleanUp();
    m_Context.reset();
    for (const auto& receiver : m_CastReceivers)
        if (WorldObjectCastReceiver* bound = receiver.get()) bound->CleanUp();
    m_CollisionsThisFrame.clear();
}

void WorldObjectCollisionHandler::OnCastReceived(WorldObjectCastReceiver* receiver, Characters::Character* character,
                                                 const Engine::RaycastHit& hit) {
    m_CollisionsThisFrame.push_back({receiver, character, hit});
}

void WorldObjectCollisionHandler::OnCastingComplete() {
    // If receivers A and B of one object are both hit, the list holds two entries. A's completion
    // hands over both and clears them, and B's completion finds the list empty and returns.
    if (m_CollisionsThisFrame.empty()) return;
    if (WorldObjectContext* context = m_Context.get()) context->OnCollisionReceived(m_CollisionsThisFrame);
    // Cleared even without a context, so undelivered hits do not leak into the next sweep.
    m_CollisionsThisFrame.clear();
}

void WorldObjectCollisionHandler::DescribeFields(Engine::FieldTable<WorldObjectCollisionHandler>& fields) {
    fields.Field("m_CastReceivers", &WorldObjectCollisionHandler::m_CastReceivers);
}

}  // namespace KOVA::WorldObjects

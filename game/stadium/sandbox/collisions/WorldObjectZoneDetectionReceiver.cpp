/*
 * Forwards each zone notification twice: first to the base receiver, which raises its callbacks,
 * then to the context taken from the world object at Initialize. Without a context only the base
 * part runs, which is also the state after CleanUp.
 */
#include "game/stadium/sandbox/collisions/WorldObjectZoneDetectionReceiver.h"

#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"

namespace KOVA::WorldObjects {

void WorldObjectZoneDetectionReceiver::Initialize(WorldObject* worldObject) {
    ZoneDetectionReceiver::Initialize(worldObject);
    // The context is read once here. A null object clears whatever an earlier call stored, so the
    // notifications below stop at the base.
    m_Context = worldObject != nullptr ? worldObject->Context() : nullptr;
}

void WorldObjectZoneDetectionReceiver::CleanUp() {
    ZoneDetectionReceiver::CleanUp();
    m_Context.reset();
}

void WorldObjectZoneDetectionReceiver::OnZoneEntered(Caster* caster) {
    ZoneDetectionReceiver::OnZoneEntered(caster);
    // The listeners of the base have already run by now, so anything they change is in place
    // before the context reacts.
    if (WorldObjectContext* context = m_Context.get()) context->OnWithinZone(caster);
}

void WorldObjectZoneDetectionReceiver::OnZoneUpdate(Caster* caster) {
    ZoneDetectionReceiver::OnZoneUpdate(caster);
    if (WorldObjectContext* context = m_Context.get()) context->OnZoneUpdate(caster);
}

void WorldObjectZoneDetectionReceiver::OnZoneExited(Caster* caster) {
    ZoneDetectionReceiver::OnZoneExited(caster);
    if (WorldObjectContext* context = m_Context.get()) context->OnOutsideZone(caster);
}

void WorldObjectZoneDetectionReceiver::OnZoneCancelled(Caster* caster) {
    ZoneDetectionReceiver::OnZoneCancelled(caster);
    if (WorldObjectContext* context = m_Context.get()) context->OnZoneCancelled(caster);
}

}  // namespace KOVA::WorldObjects

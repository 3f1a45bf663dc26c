/*
 * Turns the caster's calls into events that listeners subscribe to, passing the receiver itself so
 * one handler can serve several zones.
 */
#include "game/stadium/sandbox/collisions/ZoneDetectionReceiver.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"

namespace KOVA::WorldObjects {

// The caster is dereferenced unchecked and so must not be null, here and in OnZoneUpdate; exit and
// cancel ignore it. The position is read at the time of the call.
void ZoneDetectionReceiver::OnZoneEntered(Caster* caster) {
    m_OnZoneEntered.Invoke(this, caster->transform()->position());
}

void ZoneDetectionReceiver::OnZoneUpdate(Caster* caster) {
    m_OnZoneUpdate.Invoke(this, caster->transform()->position());
}

void ZoneDetectionReceiver::OnZoneExited(Caster* /*caster*/) { m_OnZoneExited.Invoke(this); }

void ZoneDetectionReceiver::OnZoneCancelled(Caster* /*caster*/) { m_OnZoneCancelled.Invoke(this); }

// Handlers added before this call are gone afterwards and must be added again if the receiver is
// reused.
void ZoneDetectionReceiver::CleanUp() {
    WorldObjectBaseController::CleanUp();
    m_OnZoneEntered.Clear();
    m_OnZoneUpdate.Clear();
    m_OnZoneExited.Clear();
    m_OnZoneCancelled.Clear();
}

void ZoneDetectionReceiver::DescribeFields(Engine::FieldTable<ZoneDetectionReceiver>& fields) {
    fields.Field("m_DontSpawnCharacterInZone", &ZoneDetectionReceiver::m_DontSpawnCharacterInZone);
    fields.Field("m_OutOfZoneCharacterSpawnPoint", &ZoneDetectionReceiver::m_OutOfZoneCharacterSpawnPoint);
}

}  // namespace KOVA::WorldObjects

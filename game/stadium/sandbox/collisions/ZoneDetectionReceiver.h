// A zone a character can be inside: a component on (or above) the zone's
// detection colliders that the character's zone caster tells when the
// character enters, stays in, leaves the zone, or stops being sensed without
// leaving (cancelled). A zone can forbid characters to start inside it and
// name the anchor they start at instead.
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBaseController.h"

namespace KOVA::Characters {
class ZoneDetectionCasterController;
}  // namespace KOVA::Characters

namespace KOVA::WorldObjects {

class ZoneDetectionReceiver : public WorldObjectBaseController {
public:
    using Caster = Characters::ZoneDetectionCasterController;
    using PositionEvent = Tamsel::Event<ZoneDetectionReceiver*, Engine::Vector3>;
    using ZoneEvent = Tamsel::Event<ZoneDetectionReceiver*>;

    bool DontSpawnCharacterInZone() const { return m_DontSpawnCharacterInZone; }
    void SetDontSpawnCharacterInZone(bool value) { m_DontSpawnCharacterInZone = value; }
    Engine::Transform* CharacterOutsideZoneSpawnAnchor() const { return m_OutOfZoneCharacterSpawnPoint.get(); }
    void SetCharacterOutsideZoneSpawnAnchor(Engine::Transform* anchor) { m_OutOfZoneCharacterSpawnPoint = anchor; }

    void AddOnZoneEnteredCallback(PositionEvent::Handler handler) { m_OnZoneEntered.Add(std::move(handler)); }
    void RemoveOnZoneEnteredCallback(const PositionEvent::Handler& handler) { m_OnZoneEntered.Remove(handler); }
    void AddOnZoneUpdateCallback(PositionEvent::Handler handler) { m_OnZoneUpdate.Add(std::move(handler)); }
    void RemoveOnZoneUpdateCallback(const PositionEvent::Handler& handler) { m_OnZoneUpdate.Remove(handler); }
    void AddOnZoneExitedCallback(ZoneEvent::Handler handler) { m_OnZoneExited.Add(std::move(handler)); }
    void RemoveOnZoneExitedCallback(const ZoneEvent::Handler& handler) { m_OnZoneExited.Remove(handler); }
    void AddOnZoneCancelledCallback(ZoneEvent::Handler handler) { m_OnZoneCancelled.Add(std::move(handler)); }
    void RemoveOnZoneCancelledCallback(const ZoneEvent::Handler& handler) { m_OnZoneCancelled.Remove(handler); }

    /// Entered and update pass the caster's world position.
    virtual void OnZoneEntered(Caster* caster);
    virtual void OnZoneUpdate(Caster* caster);
    virtual void OnZoneExited(Caster* caster);
    virtual void OnZoneCancelled(Caster* caster);
    /// Also drops every callback.
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<ZoneDetectionReceiver>& fields);

private:
    PositionEvent m_OnZoneEntered;
    PositionEvent m_OnZoneUpdate;
    ZoneEvent m_OnZoneExited;
    ZoneEvent m_OnZoneCancelled;
    bool m_DontSpawnCharacterInZone = false;
    Engine::Ref<Engine::Transform> m_OutOfZoneCharacterSpawnPoint;
};

}  // namespace KOVA::WorldObjects

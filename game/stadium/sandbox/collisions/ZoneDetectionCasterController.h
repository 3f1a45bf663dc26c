// How a truck knows which zones it is in: every update it overlaps a sphere
// around itself with the detection layer and keeps the zones found, telling
// each zone when the truck enters, stays in and leaves it. Deactivating the
// truck cancels its zones (last entered first) instead of leaving them, and a
// truck swapped in takes the outgoing truck's zones over silently, so
// zone-driven effects go on across the swap. A truck starting inside a zone
// that forbids it is put at that zone's spawn anchor.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace KOVA::WorldObjects {
class ZoneDetectionReceiver;
}  // namespace KOVA::WorldObjects

namespace KOVA::Characters {

class ZoneDetectionCasterController : public BaseCharacterController {
public:
    static constexpr int MAX_COLLIDERS = 20;
    static constexpr float DEFAULT_RADIUS = 15.0f;

    using ZoneList = std::vector<Engine::Ref<WorldObjects::ZoneDetectionReceiver>>;
    using ZonesEvent = Tamsel::Event<const ZoneList&>;

    ZoneDetectionCasterController();

    float Radius() const { return m_Radius; }
    float DefaultRadius() const { return m_DefaultRadius; }
    const ZoneList& CurrentDetectedZones() const { return m_CurrentDetectedZones; }
    /// The character is set and is the current character.
    bool CanTrigger() const;

    void AddOnZonesEntered(ZonesEvent::Handler handler) { m_OnZonesEntered.Add(std::move(handler)); }
    void RemoveOnZonesEntered(const ZonesEvent::Handler& handler) { m_OnZonesEntered.Remove(handler); }
    void AddOnZonesExit(ZonesEvent::Handler handler) { m_OnZonesExit.Add(std::move(handler)); }
    void RemoveOnZonesExit(const ZonesEvent::Handler& handler) { m_OnZonesExit.Remove(handler); }

    /// Stores the character and moves it out of a zone it must not start in.
    void Initialize(Character* character) override;
    void CleanUp() override;
    void UpdateController(float deltaTime) override;
    /// Inactive: the zones are cancelled.
    void SetActiveStatus(bool newStatus) override;
    /// Takes the outgoing current character's zones over without exits or entries.
    void TryTransferRuntimeInfo(Character* currentCharacter) override;
    /// Forgets the zones, cancelling them (last first) when asked.
    void ClearCachedData(bool sendOnZoneCancelled);
    void SetZoneRadius(float newRadius) { m_Radius = newRadius; }
    /// One query: entries, updates and exits.
    void Cast();

    static void DescribeFields(Engine::FieldTable<ZoneDetectionCasterController>& fields);

protected:
    void Awake() override;

private:
    int GetCastColliders();
    static WorldObjects::ZoneDetectionReceiver* ReceiverOf(Engine::Collider* collider);
    static bool Contains(const ZoneList& zones, const WorldObjects::ZoneDetectionReceiver* zone);

    float m_Radius = DEFAULT_RADIUS;
    float m_DefaultRadius = DEFAULT_RADIUS;
    std::vector<Engine::Collider*> m_TempColliders;
    ZoneList m_CurrentDetectedZones;
    ZoneList m_FoundZones;
    ZoneList m_ExitZones;
    ZonesEvent m_OnZonesEntered;
    ZonesEvent m_OnZonesExit;
};

}  // namespace KOVA::Characters

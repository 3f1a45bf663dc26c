// A world object's zone: besides its own callbacks, it tells the object's
// context that a character is within, still in, outside the zone or no
// longer sensed, so the behaviours of the current state react.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionReceiver.h"

namespace KOVA::WorldObjects {

class WorldObjectContext;

class WorldObjectZoneDetectionReceiver : public ZoneDetectionReceiver {
public:
    /// Takes the object's context.
    void Initialize(WorldObject* worldObject) override;
    void CleanUp() override;
    void OnZoneEntered(Caster* caster) override;
    void OnZoneUpdate(Caster* caster) override;
    void OnZoneExited(Caster* caster) override;
    void OnZoneCancelled(Caster* caster) override;

    static void DescribeFields(Engine::FieldTable<WorldObjectZoneDetectionReceiver>&) {}

private:
    Engine::Ref<WorldObjectContext> m_Context;
};

}  // namespace KOVA::WorldObjects

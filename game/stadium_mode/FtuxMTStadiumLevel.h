// The onboarding level: a stadium level with the three nodes its onboarding
// reads: the breakable to drive to, the tap camera zone and the mask that
// follows the truck.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium_mode/MTStadiumLevel.h"

namespace RXN {

class FtuxMTStadiumLevel : public MTStadiumLevel {
public:
    KOVA::WorldObjects::WorldObject* BreakableWO() const { return m_BreakableWO.get(); }
    Engine::GameObject* CamZoneTap() const { return m_CamZoneTap.get(); }
    Engine::GameObject* MonsterTruckMask() const { return m_MonsterTruckMask.get(); }

    static void DescribeFields(Engine::FieldTable<FtuxMTStadiumLevel>& fields);

private:
    Engine::Ref<KOVA::WorldObjects::WorldObject> m_BreakableWO;  // the world object to drive to
    Engine::Ref<Engine::GameObject> m_CamZoneTap;                // the tap camera zone's node
    Engine::Ref<Engine::GameObject> m_MonsterTruckMask;          // follows the truck
};

}  // namespace RXN

// Shakes the stadium camera by a named strength when triggered (and, as set,
// when armed or disarmed); nothing when the scene has no shake service.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/effects/StadiumCameraShakeService.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace RXN {

class StadiumScreenShakeBehaviour : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    using eShakeStrength = KOVA::Services::StadiumCameraShakeService::eShakeStrength;

    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;

    void SetShakeStrength(eShakeStrength strength) { m_ShakeStrength = strength; }

    static void DescribeFields(Engine::FieldTable<StadiumScreenShakeBehaviour>& fields);

private:
    eShakeStrength m_ShakeStrength = eShakeStrength::NONE;
    bool m_TriggerOnActivate = true;
    bool m_TriggerOnDectivate = false;  // the scene's field name
};

}  // namespace RXN

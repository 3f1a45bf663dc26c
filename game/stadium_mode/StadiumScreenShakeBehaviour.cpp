/*
 * Turns arming, disarming and triggering into one call on the camera shake service. The arm and
 * disarm paths go through TriggerBehavior, so they also run the base class's trigger.
 */
#include "game/stadium_mode/StadiumScreenShakeBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace RXN {

void StadiumScreenShakeBehaviour::DescribeFields(Engine::FieldTable<StadiumScreenShakeBehaviour>& fields) {
    fields.Field("m_ShakeStrength", &StadiumScreenShakeBehaviour::m_ShakeStrength);
    fields.Field("m_TriggerOnActivate", &StadiumScreenShakeBehaviour::m_TriggerOnActivate);
    fields.Field("m_TriggerOnDectivate", &StadiumScreenShakeBehaviour::m_TriggerOnDectivate);
}

void StadiumScreenShakeBehaviour::ActivateBehavior() {
    WorldObjectBehavior::ActivateBehavior();
    if (m_TriggerOnActivate) TriggerBehavior();
}

void StadiumScreenShakeBehaviour::DeactivateBehavior() {
    WorldObjectBehavior::DeactivateBehavior();
    // With both flags set, one round of arming and disarming shakes twice.
    if (m_TriggerOnDectivate) TriggerBehavior();
}

void StadiumScreenShakeBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    // Looked up on each trigger and not kept, so no pointer to a service outlives its scene here.
    auto* service = KOVA::Services::Locator::Get<KOVA::Services::StadiumCameraShakeService>();
    if (service != nullptr) service->TriggerShake(m_ShakeStrength);
}

}  // namespace RXN

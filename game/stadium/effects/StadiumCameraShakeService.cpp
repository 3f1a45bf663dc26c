/*
 * Turns a shake strength into an impulse from the scene's list and passes it to the sandbox camera
 * service, which is looked up anew at each trigger.
 */
#include "game/stadium/effects/StadiumCameraShakeService.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA::Services {

void StadiumCameraShakeService::ShakeStrength::DescribeFields(Engine::FieldTable<ShakeStrength>& fields) {
    fields.Field("m_ShakeStrength", &ShakeStrength::m_ShakeStrength);
    fields.Field("m_ImpulseStrength", &ShakeStrength::m_ImpulseStrength);
}

void StadiumCameraShakeService::DescribeFields(Engine::FieldTable<StadiumCameraShakeService>& fields) {
    fields.Field("m_ShakeStrengthList", &StadiumCameraShakeService::m_ShakeStrengthList);
}

// The pointer leads into the list itself, so it holds only until the list is changed. With two LOW
// entries the first one wins.
const Engine::Rig::ImpulseDefinition* StadiumCameraShakeService::FindImpulse(eShakeStrength strength) const {
    for (const ShakeStrength& entry : m_ShakeStrengthList)
        if (entry.m_ShakeStrength == strength) return &entry.m_ImpulseStrength;
    return nullptr;
}

void StadiumCameraShakeService::TriggerShake(eShakeStrength strength) {
    SandboxCameraService* cameraService = Locator::Get<SandboxCameraService>();
    // Without a camera service the shake is dropped, not kept for later.
    if (cameraService == nullptr) return;
    const Engine::Rig::ImpulseDefinition* impulse = FindImpulse(strength);
    if (impulse == nullptr) return;
    cameraService->TriggerCameraShake(*impulse);
}

}  // namespace KOVA::Services

/*
 * Switches a scene list of objects off once, at initialisation, when a tier manager exists and
 * reports a low-memory device.
 */
#include "game/stadium/effects/SandboxTierHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/TierManager.h"

namespace KOVA::Services {

void SandboxTierHandler::DescribeFields(Engine::FieldTable<SandboxTierHandler>& fields) {
    fields.Field("_lowEndToHide", &SandboxTierHandler::_lowEndToHide);
}

void SandboxTierHandler::Initialize() {
    using Tamsel::Racing::Tiers::TierManager;
    // The null test must stay first: IsLowMemoryDevice is only asked of an existing manager.
    if (TierManager::IsInstanceNull() || !TierManager::IsLowMemoryDevice()) return;
    for (const Engine::Ref<Engine::GameObject>& object : _lowEndToHide)
        if (Engine::GameObject* hidden = object.get()) hidden->SetActive(false);
}

}  // namespace KOVA::Services

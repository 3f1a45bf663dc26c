/*
 * Makes the sandbox's effects services and two world object behaviours known to the type registry,
 * each under a string name and with its base class. One guarded function does it all and first
 * runs the sandbox's and the rendering's own registrations. It ends by giving the spotlight
 * controller a query that asks the tier manager whether the spotlights should be on.
 */
#include "game/stadium/effects/SandboxEffectsTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TierManager.h"
#include "game/stadium/effects/LaserMachineBehaviour.h"
#include "game/stadium/effects/MonsterTruckLightingService.h"
#include "game/stadium/effects/SandboxTierHandler.h"
#include "game/stadium/effects/SandboxVFXHandler.h"
#include "game/stadium/effects/StadiumCameraShakeService.h"
#include "game/stadium/effects/TimescaleService.h"
#include "game/stadium/effects/WorldObjectParticleBehaviour.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/characters/VehicleSpotlightController.h"

namespace KOVA {

void RegisterSandboxEffectsTypes() {
    // The function's own address is the key, so a second call returns here and repeats neither the
    // registrations nor the query below.
    if (!Engine::FirstRegistration(&RegisterSandboxEffectsTypes)) return;
    RegisterSandboxTypes();
    Tamsel::Racing::RegisterRenderingTypes();
    using Engine::TypeRegistry;
    using namespace Services;
    TypeRegistry::Register<StadiumCameraShakeService, SerializedService>("KOVA.Services.StadiumCameraShakeService");
    TypeRegistry::Register<TimescaleService, SerializedService>("KOVA.Services.TimescaleService");
    TypeRegistry::Register<MonsterTruckLightingService, SerializedService>("KOVA.Services.MonsterTruckLightingService");
    TypeRegistry::Register<SandboxTierHandler, SerializedService>("KOVA.Services.SandboxTierHandler");
    TypeRegistry::Register<SandboxVFXHandler, SerializedService>("KOVA.Services.SandboxVFXHandler");
    TypeRegistry::Register<WorldObjects::LaserMachineBehaviour, WorldObjects::WorldObjectBehavior>(
        "KOVA.WorldObjects.LaserMachineBehaviour");
    TypeRegistry::Register<WorldObjects::WorldObjectParticleBehaviour, WorldObjects::WorldObjectBehavior>(
        "KOVA.WorldObjects.WorldObjectParticleBehaviour");
    // The trucks' spotlights follow the device tier while a tier manager is awake.
    Characters::VehicleSpotlightController::SetTierQuery([] {
        using Tamsel::Racing::Tiers::TierManager;
        // The null test comes first, so the tier manager is asked only while one exists; without
        // one the answer is true.
        return TierManager::IsInstanceNull() || TierManager::MTStadiumSpotlightOn();
    });
}

}  // namespace KOVA

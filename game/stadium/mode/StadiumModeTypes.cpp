/*
 * Registers the stadium mode's data asset, levels, level loader, contexts and view with the type
 * registry, each under its string name and with its base class. The sandbox's types are registered
 * first.
 */
#include "game/stadium/mode/StadiumModeTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/stadium/MonsterTruckStadiumContext.h"
#include "game/stadium/mode/FtuxMTStadiumLevel.h"
#include "game/stadium/mode/MTLevelListDataAsset.h"
#include "game/stadium/mode/MTStadiumLevel.h"
#include "game/stadium/mode/MTStadiumLevelLoader.h"
#include "game/stadium/mode/MonsterTruckStadiumContext.h"
#include "game/stadium/mode/SandboxView.h"
#include "game/stadium/sandbox/SandboxTypes.h"

namespace RXN {

void RegisterStadiumModeTypes() {
    // Only the first call gets past this line.
    if (!Engine::FirstRegistration(&RegisterStadiumModeTypes)) return;
    KOVA::RegisterSandboxTypes();

    using Engine::TypeRegistry;
    TypeRegistry::Register<MTLevelListDataAsset, Engine::DataAsset>("RXN.MTLevelListDataAsset");
    TypeRegistry::Register<MTStadiumLevel, Engine::Behaviour>("RXN.MTStadiumLevel");
    TypeRegistry::Register<FtuxMTStadiumLevel, MTStadiumLevel>("RXN.FtuxMTStadiumLevel");
    TypeRegistry::Register<MTStadiumLevelLoader, Engine::Behaviour>("RXN.MTStadiumLevelLoader");
    TypeRegistry::Register<KOVA::MonsterTruckStadiumContext, Tamsel::Racing::GameSceneContext>(
        "KOVA.MonsterTruckStadiumContext");
    // Two classes share the name MonsterTruckStadiumContext: this one, in RXN, derives from the
    // KOVA one registered just above, and the namespace in the string keeps them apart.
    TypeRegistry::Register<MonsterTruckStadiumContext, KOVA::MonsterTruckStadiumContext>(
        "RXN.MonsterTruckStadiumContext");
    TypeRegistry::Register<SandboxView, Tamsel::Flow::View>("RXN.SandboxView");
}

}  // namespace RXN

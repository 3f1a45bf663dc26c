#include "game/stadium/sandbox/SandboxTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/assets/AssetVisual.h"
#include "game/stadium/sandbox/assets/BaseAssetAnchor.h"
#include "game/stadium/sandbox/assets/GenericAssetAnchor.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/services/SandboxTestService.h"
#include "game/stadium/sandbox/services/SerializedService.h"
#include "game/stadium/sandbox/services/ServicesHandler.h"
#include "game/stadium/sandbox/states/BaseContext.h"
#include "game/stadium/sandbox/states/KOVAState.h"
#include "game/stadium/sandbox/states/MachineContext.h"
#include "game/stadium/sandbox/states/MachineState.h"

namespace KOVA {

void RegisterSandboxTypes() {
    if (!Engine::FirstRegistration(&RegisterSandboxTypes)) return;
    Tamsel::Racing::RegisterGameFrameworkTypes();

    using Engine::TypeRegistry;
    TypeRegistry::Register<Services::SerializedService, Engine::Behaviour>("KOVA.Services.SerializedService");
    TypeRegistry::Register<Services::ServicesHandler, Engine::Behaviour>("KOVA.Services.ServicesHandler");
    TypeRegistry::Register<SandboxServicesHandler, Services::ServicesHandler>("KOVA.SandboxServicesHandler");
    TypeRegistry::Register<Services::SandboxTestService, Services::SerializedService>(
        "KOVA.Services.SandboxTestService");
    TypeRegistry::Register<SandboxCameraService, Services::SerializedService>("KOVA.SandboxCameraService");

    TypeRegistry::Register<StateMachine::KOVAState, Engine::Behaviour>("KOVA.StateMachine.KOVAState");
    TypeRegistry::Register<StateMachine::MachineState, StateMachine::KOVAState>("KOVA.StateMachine.MachineState");
    TypeRegistry::Register<StateMachine::BaseContext, Engine::Behaviour>("KOVA.StateMachine.BaseContext");
    TypeRegistry::Register<StateMachine::MachineContext, StateMachine::BaseContext>("KOVA.StateMachine.MachineContext");

    TypeRegistry::Register<AssetVisual, Engine::Behaviour>("KOVA.AssetVisual");
    TypeRegistry::Register<BaseAssetAnchor, Engine::Behaviour>("KOVA.BaseAssetAnchor");
    TypeRegistry::Register<GenericAssetAnchor, BaseAssetAnchor>("KOVA.GenericAssetAnchor");
}

}  // namespace KOVA

#include "game/framework/stage/GameSceneContextWrapperService.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

eServiceInitializationPriority GameSceneContextWrapperService::InitializationPriority() const {
    auto* context = m_GameSceneContext.get();
    return context ? context->InitializationPriority() : eServiceInitializationPriority::MaterialDuplicator;
}

eServiceCleanUpPriority GameSceneContextWrapperService::CleanUpPriority() const {
    auto* context = m_GameSceneContext.get();
    return context ? context->CleanUpPriority() : eServiceCleanUpPriority::VFXHandler;
}

void GameSceneContextWrapperService::Initialize() {
    if (auto* context = m_GameSceneContext.get()) {
        context->Initialize();
    } else {
        Tamsel::Debugging::Detamsel::LogError("GameSceneContextWrapperService", "No mode context to initialize.");
    }
}

void GameSceneContextWrapperService::CleanUp() {
    if (auto* context = m_GameSceneContext.get()) context->Cleanup();
}

void GameSceneContextWrapperService::DescribeFields(Engine::FieldTable<GameSceneContextWrapperService>& fields) {
    fields.Field("m_GameSceneContext", &GameSceneContextWrapperService::m_GameSceneContext);
}

}  // namespace Tamsel::Racing

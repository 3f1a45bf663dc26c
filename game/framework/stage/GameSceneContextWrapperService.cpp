/*
 * Forwards the service lifecycle to the wrapped mode context and looks that context up for the
 * rest of the game. Priorities, start-up and clean-up each read the reference anew, so a context
 * set after a priority was read cannot change the value already returned. Without a context,
 * start-up logs an error while clean-up does nothing.
 */
#include "game/framework/stage/GameSceneContextWrapperService.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/services/RacingServices.h"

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

GameSceneContext* GameSceneContextWrapperService::SceneContext() {
    // Looked up on every call and not cached here, so the result follows the wrapper registered at
    // that moment.
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
}

void GameSceneContextWrapperService::DescribeFields(Engine::FieldTable<GameSceneContextWrapperService>& fields) {
    fields.Field("m_GameSceneContext", &GameSceneContextWrapperService::m_GameSceneContext);
}

}  // namespace Tamsel::Racing

/*
 * Attaches the time controls to the game status's node in development builds, at start-up or on a
 * direct call, and returns a component already there instead of adding a second.
 */
#include "tools/debug/GameStatusDebuggingInitializer.h"

#include "engine/GameObject.h"
#include "framework/core/logging/BuildInfo.h"
#include "game/stage/status/GameStatus.h"
#include "tools/debug/GameStatusDebugging.h"

namespace Tamsel::Racing {

GameStatusDebugging* GameStatusDebuggingInitializer::AttachToGameStatus() {
    if (!Debugging::BuildInfo::IsDevelopmentBuild()) return nullptr;
    Engine::GameObject* node = GameStatus::Instance()->gameObject();
    if (auto* existing = node->GetComponent<GameStatusDebugging>()) return existing;
    return node->AddComponent<GameStatusDebugging>();
}

void GameStatusDebuggingInitializer::InitializeModule() {
    // The result is ignored, so a null still leads to success.
    AttachToGameStatus();
    OnSuccess();
}

}  // namespace Tamsel::Racing

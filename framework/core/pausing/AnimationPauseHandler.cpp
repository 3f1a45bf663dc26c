/*
 * Pauses clip animations by disabling the playing components and listing them in one shared
 * vector, which resuming empties as it enables them again. Nothing happens until Install connects
 * both handlers to the pause events.
 */
#include "framework/core/pausing/AnimationPauseHandler.h"

#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/motion/Animation.h"
#include "framework/core/pausing/PauseManager.h"

namespace Tamsel::Pausing {

namespace {
std::vector<Engine::Ref<Engine::Animation>>& Stopped() {
    static std::vector<Engine::Ref<Engine::Animation>> s_animations;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.AnimationPauseHandler", [] { s_animations.clear(); });
        return true;
    }();
    (void)s_Hook;
    return s_animations;
}
}  // namespace

void AnimationPauseHandler::Install() {
    PauseManager::Paused().Add(&AnimationPauseHandler::OnPaused);
    PauseManager::Resumed().Add(&AnimationPauseHandler::OnResumed);
}

void AnimationPauseHandler::OnPaused() {
    for (Engine::Animation* animation : Engine::FindObjectsOfType<Engine::Animation>()) {
        // Skipping disabled components keeps a resume from enabling what was off before the pause,
        // and keeps a second pause from listing a stopped one twice.
        if (!Engine::IsAlive(animation) || !animation->enabled() || !animation->isPlaying()) continue;
        animation->setEnabled(false);
        Stopped().push_back(animation);
    }
}

void AnimationPauseHandler::OnResumed() {
    // The list is taken out before anything is enabled, so a change to it during the loop cannot
    // disturb the iteration.
    auto stopped = std::move(Stopped());
    Stopped().clear();
    for (auto& animation : stopped)
        if (animation) animation->setEnabled(true);
}

}  // namespace Tamsel::Pausing

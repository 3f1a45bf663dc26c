/*
 * Holds in one static list the tweens stopped by the global pause: OnPaused passes the list to
 * PauseAll, and OnResumed takes it back and plays them.
 */
#include "framework/core/pausing/TweenPauseHandler.h"

#include <vector>

#include "engine/Application.h"
#include "engine/motion/Tweens.h"
#include "framework/core/pausing/PauseManager.h"

namespace Tamsel::Pausing {

namespace {
std::vector<Engine::Tweening::Tween>& PausedByPause() {
    static std::vector<Engine::Tweening::Tween> s_Paused;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.TweenPauseHandler", [] { s_Paused.clear(); });
        return true;
    }();
    (void)s_Hook;
    return s_Paused;
}
}  // namespace

void TweenPauseHandler::Install() {
    PauseManager::Paused().Add(&TweenPauseHandler::OnPaused);
    PauseManager::Resumed().Add(&TweenPauseHandler::OnResumed);
}

void TweenPauseHandler::OnPaused() { Engine::Tweening::Tweens::PauseAll(&PausedByPause()); }

void TweenPauseHandler::OnResumed() {
    // The list is emptied before any tween plays, so the next pause starts from an empty one. The
    // clear is needed because a moved-from vector has no promised content.
    auto paused = std::move(PausedByPause());
    PausedByPause().clear();
    for (auto& tween : paused)
        if (tween.IsActive()) tween.Play();
}

}  // namespace Tamsel::Pausing

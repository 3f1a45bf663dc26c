/*
 * Installs four update functions as steps of the frame loop and registers one reset hook for the
 * whole motion layer. EnsureInstalled can be called repeatedly: the hook is added once per
 * process, while the steps are looked up by tag on each call and put back where missing. Each step
 * only forwards the frame's delta times to the tween, director or animation updater.
 */
#include "engine/motion/MotionLoop.h"

#include <string>

#include "engine/Application.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tweens.h"

namespace Engine {

namespace {

// The anchor's index is looked up anew on each call because earlier insertions shift it. Offset 0
// lands just before the anchor and 1 just after; without the anchor the step goes to the end of
// the phase.
void InsertRelativeTo(PlayerLoopPhase phase, std::string_view anchorTag, int offset, std::string_view tag,
                      void (*run)()) {
    if (PlayerLoop::HasStep(phase, tag)) return;
    const auto loop = PlayerLoop::GetCurrentPlayerLoop();
    const int anchor = loop[static_cast<std::size_t>(phase)].IndexOf(anchorTag);
    PlayerLoopStep step{std::string(tag), run};
    if (anchor < 0)
        PlayerLoop::AppendStep(phase, std::move(step));
    else
        PlayerLoop::InsertStep(phase, static_cast<std::size_t>(anchor + offset), std::move(step));
}

void RunTweenUpdate() {
    Tweening::Tweens::Update(Tweening::UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
}
void RunTweenLateUpdate() {
    Tweening::Tweens::Update(Tweening::UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
}
void RunDirectorUpdate() { Director::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime()); }
void RunAnimationUpdate() { Animation::UpdateAll(Time::deltaTime()); }

}  // namespace

void MotionLoop::EnsureInstalled() {
    static bool s_HookAdded = false;
    if (!s_HookAdded) {
        s_HookAdded = true;
        Application::AddResetHook("Engine.Motion", [] {
            Tweening::Tweens::Reset();
            Director::ResetRegistry();
            Animation::ResetRegistry();
        });
    }
    if (PlayerLoop::HasStep(PlayerLoopPhase::Update, MotionLoopTags::TweenUpdate) &&
        PlayerLoop::HasStep(PlayerLoopPhase::PreLateUpdate, MotionLoopTags::TweenLateUpdate) &&
        PlayerLoop::HasStep(PlayerLoopPhase::PreLateUpdate, MotionLoopTags::DirectorUpdate) &&
        PlayerLoop::HasStep(PlayerLoopPhase::PreLateUpdate, MotionLoopTags::AnimationUpdate))
        return;
    InsertRelativeTo(PlayerLoopPhase::Update, PlayerLoopTags::ScriptRunBehaviourUpdate, 1, MotionLoopTags::TweenUpdate,
                     &RunTweenUpdate);
    // This step and the next both use offset 0, so the later one ends up nearer the anchor: with
    // the anchor at 4, directors take 4, animations take 5, the anchor moves to 6 and late tweens
    // land at 7.
    InsertRelativeTo(PlayerLoopPhase::PreLateUpdate, PlayerLoopTags::ScriptRunBehaviourLateUpdate, 0,
                     MotionLoopTags::DirectorUpdate, &RunDirectorUpdate);
    InsertRelativeTo(PlayerLoopPhase::PreLateUpdate, PlayerLoopTags::ScriptRunBehaviourLateUpdate, 0,
                     MotionLoopTags::AnimationUpdate, &RunAnimationUpdate);
    InsertRelativeTo(PlayerLoopPhase::PreLateUpdate, PlayerLoopTags::ScriptRunBehaviourLateUpdate, 1,
                     MotionLoopTags::TweenLateUpdate, &RunTweenLateUpdate);
}

}  // namespace Engine

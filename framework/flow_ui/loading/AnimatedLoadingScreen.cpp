/*
 * Drives the show, loop and hide clips as a chain of timed steps. PlayAnimation starts a clip
 * together with the timer, and when the timer completes, OnAnimationTimerDone looks at
 * m_CurrentAnimation to choose the next step. The loop count links the two halves: the timer
 * raises it, and the hide sequence waits on it. Awake has to run first, because without the timer
 * a clip is treated as missing.
 */
#include "framework/flow_ui/loading/AnimatedLoadingScreen.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Flow::LoadingScreens {

AnimatedLoadingScreen::~AnimatedLoadingScreen() { ReleaseTimer(); }

void AnimatedLoadingScreen::Awake() {
    LoadingScreen::Awake();
    m_Animation = GetComponentInChildren<Engine::Animation>(true);
    if (!m_Animation)
        Engine::Debug::LogWarning(
            "Make sure to add an Animation component in loading screen hierarchy unless the animation is a animgraph "
            "animation which is not supported in this script");
    m_AnimationTimer = std::make_unique<Timing::AutoTimer>(0.0f, false);
    m_AnimationTimer->SetIsHandlingPauseManager(true);
    m_AnimationTimer->Completed().Add({this, &AnimatedLoadingScreen::OnAnimationTimerDone});
}

// Called from both OnDestroy and the destructor; the null check makes the second call do nothing.
void AnimatedLoadingScreen::ReleaseTimer() {
    if (!m_AnimationTimer) return;
    m_AnimationTimer->Stop();
    m_AnimationTimer->Dispose();
    m_AnimationTimer.reset();
}

void AnimatedLoadingScreen::OnDestroy() {
    LoadingScreen::OnDestroy();
    ReleaseTimer();
    StopAllCoroutines();
}

void AnimatedLoadingScreen::StartShowSequence() {
    // Counted from the show on (before it plays: a show without clips ends within the call).
    m_NumberOfLoops = 0;
    OnShowSequenceStarted();
}

void AnimatedLoadingScreen::OnShowSequenceStarted() { PlayAnimation(ShowAnimation); }

void AnimatedLoadingScreen::PlayAnimation(const std::string& name) {
    Engine::Animation* animation = m_Animation.get();
    Engine::AnimationState* state = animation ? animation->GetState(name) : nullptr;
    // A missing timer takes the same path as a missing clip, since nothing would report the clip's
    // end and the sequence would stall.
    if (state == nullptr || state->clip() == nullptr || !m_AnimationTimer) {
        EndWithoutClip(name);
        return;
    }
    animation->Play(name);
    // Must be set before the timer starts, because the completion handler reads it to tell which
    // clip ended.
    m_CurrentAnimation = name;
    const float speed = state->speed();
    // A clip of 3 seconds at speed 2 is timed at 1.5 seconds. At speed 0 the plain length is used,
    // which avoids a division by zero.
    m_AnimationTimer->SetDuration(speed != 0.0f ? state->length() / speed : state->length());
    m_AnimationTimer->Start();
}

void AnimatedLoadingScreen::EndWithoutClip(const std::string& name) {
    Engine::Debug::LogWarning(
        Tamsel::Format("AnimatedLoadingScreen '{0}' has no clip '{1}' to play; that part of its sequence ends at once.",
                       gameObject() ? gameObject()->name() : std::string(), name));
    m_CurrentAnimation = name;
    if (name == LoopingAnimation) {
        // Nothing loops: the loops the hide waits for count as played.
        if (m_NumberOfLoops < MinimumLoops) m_NumberOfLoops = MinimumLoops;
        return;
    }
    if (name == ShowAnimation)
        OnShown();
    else if (name == HideAnimation)
        OnHidden();
}

void AnimatedLoadingScreen::OnAnimationTimerDone(Timing::ITimer&) {
    if (m_CurrentAnimation == ShowAnimation)
        OnShown();
    else if (m_CurrentAnimation == HideAnimation)
        OnHidden();
    else if (m_CurrentAnimation == LoopingAnimation)
        OnCycle();
}

// Does not call the base method: the show callbacks run here, before the looping clip starts.
void AnimatedLoadingScreen::OnShown() {
    _isBusy = false;
    RunOnce(ShowDelegate);
    PlayAnimation(LoopingAnimation);
    _isBusy = false;
}

void AnimatedLoadingScreen::OnCycle() {
    ++m_NumberOfLoops;
    // Restarts the timer with the duration PlayAnimation gave it; the clip itself is not played
    // again.
    if (m_AnimationTimer) m_AnimationTimer->Start();
}

void AnimatedLoadingScreen::StartHideSequence() {
    // With MinimumLoops 1 and a 2 second loop, a hide asked for 0.5 seconds into the first loop
    // waits about 1.5 seconds more. An inactive object skips the wait, as its coroutines and loops
    // cannot be relied on to advance.
    if (m_NumberOfLoops < MinimumLoops && gameObject()->activeInHierarchy()) {
        StartCoroutine(WaitForLoopsThenHide());
        return;
    }
    OnHidingSequenceStarted();
}

Engine::Routine AnimatedLoadingScreen::WaitForLoopsThenHide() {
    while (m_NumberOfLoops < MinimumLoops) co_await Engine::NextFrame{};
    OnHidingSequenceStarted();
}

void AnimatedLoadingScreen::OnHidingSequenceStarted() { PlayAnimation(HideAnimation); }

void AnimatedLoadingScreen::OnHidden() {
    LoadingScreen::OnHidden();
    _isBusy = false;
}

void AnimatedLoadingScreen::DescribeFields(Engine::FieldTable<AnimatedLoadingScreen>& f) {
    f.Field("ShowAnimation", &AnimatedLoadingScreen::ShowAnimation);
    f.Field("HideAnimation", &AnimatedLoadingScreen::HideAnimation);
    f.Field("LoopingAnimation", &AnimatedLoadingScreen::LoopingAnimation);
    f.Field("MinimumLoops", &AnimatedLoadingScreen::MinimumLoops);
}

}  // namespace Tamsel::Flow::LoadingScreens

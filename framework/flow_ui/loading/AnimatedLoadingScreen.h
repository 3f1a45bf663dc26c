// A loading screen played by the clip-playing animation component found in
// its hierarchy: showing plays "Start"; once shown, "Cycle" loops while the
// scene loads; hiding waits until "Cycle" has run at least MinimumLoops full
// periods since the show, then plays "End". Each clip's end is timed by a
// timer of the clip's length over its speed, which stops with the global
// pause. A clip that is missing (or a screen without an animation component)
// ends its part of the sequence at once, with a warning.
#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/motion/Animation.h"
#include "framework/core/timing/AutoTimer.h"
#include "framework/flow_ui/loading/LoadingScreen.h"

namespace Tamsel::Flow::LoadingScreens {

class AnimatedLoadingScreen : public LoadingScreen {
public:
    std::string ShowAnimation = "Start";
    std::string HideAnimation = "End";
    std::string LoopingAnimation = "Cycle";
    int MinimumLoops = 1;

    AnimatedLoadingScreen() { DeactivateAfterLoading = true; }
    ~AnimatedLoadingScreen() override;

    Engine::Animation* Animation() const { return m_Animation.get(); }
    Timing::AutoTimer* AnimationTimer() const { return m_AnimationTimer.get(); }
    const std::string& CurrentAnimation() const { return m_CurrentAnimation; }
    int NumberOfLoops() const { return m_NumberOfLoops; }

    void Awake() override;
    void OnDestroy() override;

    void StartShowSequence() override;
    void OnShowSequenceStarted() override;
    void StartHideSequence() override;
    void OnHidingSequenceStarted() override;
    void OnShown() override;
    void OnHidden() override;

    /// Plays the clip and times its end; a missing clip ends that part at once.
    virtual void PlayAnimation(const std::string& name);
    virtual void OnAnimationTimerDone(Timing::ITimer& timer);
    virtual void OnCycle();

    static void DescribeFields(Engine::FieldTable<AnimatedLoadingScreen>& f);

private:
    void EndWithoutClip(const std::string& name);
    Engine::Routine WaitForLoopsThenHide();
    void ReleaseTimer();

    Engine::Ref<Engine::Animation> m_Animation;
    std::unique_ptr<Timing::AutoTimer> m_AnimationTimer;
    std::string m_CurrentAnimation;
    int m_NumberOfLoops = 0;
};

}  // namespace Tamsel::Flow::LoadingScreens

// The endless runner's onboarding popup ("GO_TO_ENDLESS_RUNNER_ONBOARDING_POPUP"
// with "STEP", the step's name or its number): it shows the manager of the
// step (swipe left, swipe right, avoid the obstacle, the boost gauge) with its
// highlight, starts its looping hand and sets up the swipe it waits for.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Engine {
class BoxCollider;
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

class EndlessRunnerOnboardingUIManager;

class EndlessRunnerOnboardingPopupView : public Flow::View {
public:
    static constexpr std::string_view STEP_PARAMETER = "STEP";

    // --- Set with the scene
    Engine::Ref<Engine::BoxCollider> m_SwipeDetectionCollider;
    Engine::Ref<Engine::GameObject> m_ObstacleHighlight;
    Engine::Ref<Engine::GameObject> m_UIGaugeHighlight;
    Engine::Ref<EndlessRunnerOnboardingUIManager> m_SwipeLeftUIManager;
    Engine::Ref<EndlessRunnerOnboardingUIManager> m_SwipeRightUIManager;
    Engine::Ref<EndlessRunnerOnboardingUIManager> m_AvoidObstacleUIManager;
    Engine::Ref<EndlessRunnerOnboardingUIManager> m_UIGaugeUIManager;

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    /// Every manager's object hidden and the swipe collider off.
    void ResetUIManagers();
    /// The step's name from "STEP" (a name, or a number of the four steps); empty without one.
    static std::string StepName(const Flow::ParameterDictionary& parameters);

    static void DescribeFields(Engine::FieldTable<EndlessRunnerOnboardingPopupView>& f);
};

}  // namespace Tamsel::Racing

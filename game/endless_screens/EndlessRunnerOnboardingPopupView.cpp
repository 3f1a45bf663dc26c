/*
 * Shows one onboarding step at a time, chosen by a parameter of the view. OnViewLoaded first hides
 * the parts of all steps, stops the delay timer of the onboarding state, resolves the step's name
 * through StepName and then switches on just that step's parts. The swipe steps share one
 * detection collider; the gauge step leaves it off and triggers the UI panel instead.
 */
#include "game/endless_screens/EndlessRunnerOnboardingPopupView.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/endless_screens/EndlessRunnerOnboardingUIManager.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing {

namespace {

using Loop = Engine::Tweening::LoopType;

// The order is the numbering: StepName uses a numeric parameter as an index here, and OnViewLoaded
// compares with fixed positions, so moving an entry changes which step is shown.
constexpr std::array<std::string_view, 4> kStepNames = {"FTUX_SWIPE_LEFT", "FTUX_SWIPE_RIGHT", "FTUX_AVOID_OBSTACLE",
                                                        "FTUX_UI_GAUGE"};

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

void EndlessRunnerOnboardingPopupView::DescribeFields(Engine::FieldTable<EndlessRunnerOnboardingPopupView>& f) {
    using V = EndlessRunnerOnboardingPopupView;
    f.Field("m_SwipeDetectionCollider", &V::m_SwipeDetectionCollider);
    f.Field("m_ObstacleHighlight", &V::m_ObstacleHighlight);
    f.Field("m_UIGaugeHighlight", &V::m_UIGaugeHighlight);
    f.Field("m_SwipeLeftUIManager", &V::m_SwipeLeftUIManager);
    f.Field("m_SwipeRightUIManager", &V::m_SwipeRightUIManager);
    f.Field("m_AvoidObstacleUIManager", &V::m_AvoidObstacleUIManager);
    f.Field("m_UIGaugeUIManager", &V::m_UIGaugeUIManager);
}

std::string EndlessRunnerOnboardingPopupView::StepName(const Flow::ParameterDictionary& parameters) {
    // The parameter may be stored as a string, a string view or a number, so each type is tried in
    // turn. Text is passed on unchecked, while a number has to be an index of the table: 2 gives
    // "FTUX_AVOID_OBSTACLE", 4 and -1 give an empty name.
    if (const auto* text = Flow::FindParameter<std::string>(parameters, STEP_PARAMETER)) return *text;
    if (const auto* view = Flow::FindParameter<std::string_view>(parameters, STEP_PARAMETER)) return std::string(*view);
    if (const auto* number = Flow::FindParameter<int>(parameters, STEP_PARAMETER))
        if (*number >= 0 && *number < static_cast<int>(kStepNames.size()))
            return std::string(kStepNames[static_cast<std::size_t>(*number)]);
    return {};
}

void EndlessRunnerOnboardingPopupView::ResetUIManagers() {
    for (EndlessRunnerOnboardingUIManager* manager : {m_SwipeLeftUIManager.get(), m_SwipeRightUIManager.get(),
                                                      m_AvoidObstacleUIManager.get(), m_UIGaugeUIManager.get()})
        if (manager != nullptr) manager->gameObject()->SetActive(false);
    SetActive(m_ObstacleHighlight.get(), false);
    SetActive(m_UIGaugeHighlight.get(), false);
    if (Engine::BoxCollider* collider = m_SwipeDetectionCollider.get()) collider->setEnabled(false);
}

void EndlessRunnerOnboardingPopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    Flow::View::OnViewLoaded(parameters);
    // Runs before the step is set up, because parts switched on by an earlier load would otherwise
    // stay visible beside it. An unknown or empty step name therefore ends with the parts hidden.
    ResetUIManagers();
    EndlessRunnerContext* context = GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>();
    // This step is open: a time-out left by the step before it has nothing more to start.
    if (context != nullptr)
        if (auto* state = dynamic_cast<EndlessRunnerOnboardingPopupState*>(
                context->GetState(std::string_view(eEndlessRunnerModeID::ONBOARDING_POPUP))))
            state->TriggerDelayTimer().Stop();

    const std::string step = StepName(parameters);
    auto collider = [this] {
        if (Engine::BoxCollider* box = m_SwipeDetectionCollider.get()) box->setEnabled(true);
    };
    auto show = [](EndlessRunnerOnboardingUIManager* manager) {
        if (manager != nullptr) {
            // The object is active before Initialize, and both come before the hint and swipe
            // calls made with the returned manager. A null manager is handed back as it is, so the
            // callers skip those calls.
            manager->gameObject()->SetActive(true);
            manager->Initialize();
        }
        return manager;
    };
    if (step == kStepNames[0]) {
        collider();
        if (EndlessRunnerOnboardingUIManager* manager = show(m_SwipeLeftUIManager.get())) {
            // The sign of the x value follows the direction asked for: -100 with LEFT here, 100
            // with RIGHT in the next step.
            manager->EnableHandHint({-100.0f, 0.0f, 0.0f}, Loop::Restart);
            manager->SetupSwipeDetection(eSwipeDirections::LEFT);
        }
    } else if (step == kStepNames[1]) {
        collider();
        if (EndlessRunnerOnboardingUIManager* manager = show(m_SwipeRightUIManager.get())) {
            manager->EnableHandHint({100.0f, 0.0f, 0.0f}, Loop::Restart);
            manager->SetupSwipeDetection(eSwipeDirections::RIGHT);
        }
    } else if (step == kStepNames[2]) {
        SetActive(m_ObstacleHighlight.get(), true);
        collider();
        if (EndlessRunnerOnboardingUIManager* manager = show(m_AvoidObstacleUIManager.get())) {
            manager->EnableHandHint({-200.0f, 0.0f, 0.0f}, Loop::Yoyo);
            manager->SetupSwipeDetection(eSwipeDirections::NONE);
        }
    } else if (step == kStepNames[3]) {
        SetActive(m_UIGaugeHighlight.get(), true);
        if (EndlessRunnerOnboardingUIManager* manager = show(m_UIGaugeUIManager.get()))
            manager->EnableHandHint({-25.0f, 0.0f, 0.0f}, Loop::Yoyo);
        // Outside the manager check, so the panel is triggered even when this step has no manager;
        // only the context is needed.
        if (context != nullptr) context->TriggerUIPanel(true);
    }
}

}  // namespace Tamsel::Racing

// The main menu ("RX_MAIN_MENU"), the hub every mode returns to. While it
// loads it makes its own scene the active one, keeps some objects off and
// initializes its context; it stays loading until the car of the day is on
// its podium (at once behind a payoff or at the first car's payoff). Opened,
// it starts the state chain; a focus gain after the challenge-cleared scene
// runs the chain again; closed, it cleans the context up and gives the
// active scene back.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/telemetry/MainMenuTelemetry.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class ContentReleaseViewComponent;
class RXMainMenuContext;

class RXMainMenuView : public Flow::View {
public:
    static constexpr std::string_view CHALLENGE_CLEARED_SCENE = "CHALLENGE_CLEARED_SCENE";
    static constexpr std::string_view CAR_VERTEX_ANIMATION_MULTIPLIER = "_CarVertexAnimationOverallMultiplier";

    Engine::Ref<RXMainMenuContext> m_Context;
    std::vector<Engine::Ref<Engine::GameObject>> m_DisabledComponentsOnLoad;  // inactive while loading

    bool InitialLoadingState() const override { return true; }
    /// Makes the child "ContentReleaseViewComponent" with the news data holder.
    void Awake() override;
    void OnViewLoading(const Flow::ParameterDictionary& parameters) override;
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void GainFocus(const Flow::ParameterDictionary& parameters) override;
    void CloseView(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;
    /// The menu music and the challenge panel's timer and cards.
    void UpdateButtonsVisuals();
    void FinishLoading() { StopLoading(); }

    /// Whether a focus gain with these parameters (and this current state) shows the hub button.
    static bool ShowsHubButton(const Flow::ParameterDictionary& parameters, bool ftuxCompleted, bool isPostRaceState);

    RXMainMenuContext* Context() const { return m_Context.get(); }
    ContentReleaseViewComponent* GetContentReleaseViewComponent() const { return m_ContentReleaseComponent.get(); }

    static void DescribeFields(Engine::FieldTable<RXMainMenuView>& f);

private:
    void SetDisabledComponentsActive(bool active);

    Engine::Scene m_LastActiveScene;
    std::unique_ptr<Events::MainMenuTelemetry> m_MainMenuTelemetry;      // the visit's report
    Engine::Ref<ContentReleaseViewComponent> m_ContentReleaseComponent;  // on its own child, made on creation
};

}  // namespace Tamsel::Racing

// The race payoff screen: the flow view of the payoff scene, opened by the
// race's end with the race's car visuals. It starts the payoff's state
// machine, plays the end-of-race jingle once and hands the music back to the
// main menu's when the jingle ends, and records which button the player
// takes.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/utilities/Timer.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/states/ParameterDictionary.h"
#include "game/stage/payoff/RacePayoffTelemetry.h"

namespace Tamsel::Racing {

class RacePayoffContext;

class RacePayoffSceneView : public Flow::View {
public:
    static constexpr std::string_view JINGLE_MUSIC = "RXNA_Jingle_EORPayoff_Main";

    // Set in the scene.
    Engine::Ref<RacePayoffContext> m_RacePayoffContext;
    /// The loading screen handed to the builder by the edit button.
    Engine::Ref<Engine::Behaviour> m_BuilderModeLoadingScreen;

    RacePayoffSceneView();

    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void OpenView(const ParameterDictionary& parameters) override;
    void CloseView(const ParameterDictionary& parameters) override;

    Engine::Behaviour* BuilderModeLoadingScreen() const { return m_BuilderModeLoadingScreen.get(); }
    RacePayoffTelemetry& Telemetry() { return *m_RacePayoffTelemetry; }
    const Tamsel::Utilities::Timer& JingleMusicTimer() const { return m_JingleMusicTimer; }

    /// The flow's current view as a payoff view, or null.
    static RacePayoffSceneView* Current();

    static void DescribeFields(Engine::FieldTable<RacePayoffSceneView>& f);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The screen's report and the button the player took.
    std::unique_ptr<RacePayoffTelemetry> m_RacePayoffTelemetry = std::make_unique<RacePayoffTelemetry>();
    Tamsel::Utilities::Timer m_JingleMusicTimer;  // the jingle's length; its end plays the menu music
};

}  // namespace Tamsel::Racing

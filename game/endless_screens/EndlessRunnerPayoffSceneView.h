// The endless payoff screen (view "ENDLESS_RUNNER_HIGHSCORE_PAYOFF", opened
// over the endless scene after a new best run): the payoff jingle, then the season's menu
// music; the run's score and the best score; restart and home.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/utilities/Timer.h"
#include "framework/flow_ui/views/View.h"
#include "game/telemetry/EndlessRunnerTelemetry.h"

namespace Tamsel::Racing {

class EndlessRunnerContext;
class EndlessRunnerPayoffUIManager;

class EndlessRunnerPayoffSceneView : public Flow::View {
public:
    static constexpr std::string_view JINGLE_MUSIC = "RXNA_Jingle_EORPayoff_Main";

    // --- Set with the scene
    Engine::Ref<EndlessRunnerPayoffUIManager> m_EndlessRunnerPayoffUIManager;

    EndlessRunnerPayoffSceneView();

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void RestartMusicMenuIntro();

    const Tamsel::Utilities::Timer& JingleMusicTimer() const { return m_JingleMusicTimer; }

    static void DescribeFields(Engine::FieldTable<EndlessRunnerPayoffSceneView>& f);

protected:
    void Update() override { m_JingleMusicTimer.Update(); }

private:
    Tamsel::Utilities::Timer m_JingleMusicTimer;
    Engine::Ref<EndlessRunnerContext> m_Context;
    std::unique_ptr<Events::EndlessRunnerTelemetry> m_Telemetry;  // the run's report, sent as the payoff opens
};

}  // namespace Tamsel::Racing

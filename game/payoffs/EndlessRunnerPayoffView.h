// The red-wheel payoff screen, opened by the endless runner, the stadium and
// every race's end with the number of red wheels won ("TOTAL_RED_WHEELS";
// none read as 0). It starts the payoff, moves the onboarding on, hands the
// music back to the main menu's once the payoff jingle has run, and installs
// the payoff chain (where back does nothing).
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/utilities/Timer.h"
#include "game/framework/backbutton/BackButtonScreenView.h"
#include "game/framework/backbutton/GameSceneBackButtonService.h"
#include "game/payoffs/EndlessRunnerPayoff.h"

namespace Tamsel::Racing {

class EndlessRunnerPayoffView : public BackButtonScreenView<PayoffBackButtonService> {
public:
    static constexpr std::string_view JINGLE_MUSIC = "RXNA_Jingle_EORPayoff_Main";

    Engine::Ref<EndlessRunnerPayoff> m_ChallengeClearedPayoff;  // set in the scene

    EndlessRunnerPayoffView();

    EndlessRunnerPayoff* ChallengeClearedPayoff() const { return m_ChallengeClearedPayoff.get(); }
    const Tamsel::Utilities::Timer& JingleTimer() const { return m_JingleTimer; }

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerPayoffView>& f);

protected:
    void Update() override { m_JingleTimer.Update(); }

private:
    Tamsel::Utilities::Timer m_JingleTimer;  // the jingle's length; its end plays the menu music
};

}  // namespace Tamsel::Racing

// The challenge-cleared payoff screen: on loading it puts the stage's
// objects away, starts the payoff and moves the onboarding on; it installs
// the payoff chain while loaded, so that a back press skips the payoff when
// the payoff allows it.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/backbutton/BackButtonScreenView.h"
#include "game/framework/backbutton/GameSceneBackButtonService.h"
#include "game/payoffs/ChallengeClearedPayoff.h"

namespace Tamsel::Racing {

class ChallengeClearedPayoffView : public BackButtonScreenView<PayoffBackButtonService> {
public:
    Engine::Ref<ChallengeClearedPayoff> m_ChallengeClearPayoff;  // set in the scene

    ChallengeClearedPayoff* Payoff() const { return m_ChallengeClearPayoff.get(); }

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    static void DescribeFields(Engine::FieldTable<ChallengeClearedPayoffView>& f);
};

}  // namespace Tamsel::Racing

/*
 * Ties the payoff to the screen's life: loading starts it and closing cleans it up, with the base
 * class called last both times.
 */
#include "game/payoffs/ChallengeClearedPayoffView.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/payoffs/PayoffOnboardingStep.h"

namespace Tamsel::Racing {

void ChallengeClearedPayoffView::DescribeFields(Engine::FieldTable<ChallengeClearedPayoffView>& f) {
    f.Field("m_ChallengeClearPayoff", &ChallengeClearedPayoffView::m_ChallengeClearPayoff);
}

void ChallengeClearedPayoffView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    // The stage is fetched through its interface, which has no game object, hence the cast. With
    // no stage, or one that is not a component, there is nothing to hide.
    if (auto* stage = dynamic_cast<Engine::Component*>(RacingServices::Get<IModeStage>()))
        stage->gameObject()->SetActive(false);
    // Initialize picks its opening line by the current onboarding step, so it has to come before
    // Advance.
    if (ChallengeClearedPayoff* payoff = Payoff()) payoff->Initialize();
    PayoffOnboardingStep::Advance();
    BackButtonScreenView<PayoffBackButtonService>::OnViewLoaded(parameters);
}

void ChallengeClearedPayoffView::OnViewClosed() {
    if (ChallengeClearedPayoff* payoff = Payoff()) payoff->CleanUp();
    BackButtonScreenView<PayoffBackButtonService>::OnViewClosed();
}

}  // namespace Tamsel::Racing

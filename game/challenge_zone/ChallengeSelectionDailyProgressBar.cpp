/*
 * Shows the day's completed challenges as a row of cards, counted by the progression service.
 * Initialize fetches the service and sets each card without animation, optionally holding back the
 * latest completion. PlayPayoffAnimation then animates that card, so it is meant to follow an
 * Initialize with setupPayoff set.
 */
#include "game/challenge_zone/ChallengeSelectionDailyProgressBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/audio/GameAudioEvents.h"
#include "game/challenge_zone/DailyProgressionCard.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void ChallengeSelectionDailyProgressBar::DescribeFields(Engine::FieldTable<ChallengeSelectionDailyProgressBar>& f) {
    f.Field("m_CardPanel", &ChallengeSelectionDailyProgressBar::m_CardPanel);
    f.Field("m_DailyCards", &ChallengeSelectionDailyProgressBar::m_DailyCards);
}

int ChallengeSelectionDailyProgressBar::CompletedToday() const {
    // Reads as zero before Initialize and after CleanUp.
    return m_Service != nullptr ? m_Service->ChallengesCompletedToday() : 0;
}

void ChallengeSelectionDailyProgressBar::Initialize(bool isFtux, bool setupPayoff) {
    m_Service = RacingServices::Get<ChallengeProgressionManager>();
    m_IsFtux = isFtux;
    // The whole object is switched off here and the cards keep their earlier status.
    if (isFtux) {
        gameObject()->SetActive(false);
        return;
    }
    if (Engine::GameObject* panel = m_CardPanel.get()) panel->SetActive(true);
    InitializeProgressVisual(setupPayoff);
}

void ChallengeSelectionDailyProgressBar::InitializeProgressVisual(bool setupPayoff) {
    using eState = DailyProgressionCard::eDailyCardState;
    // With three done and a payoff due, completed is 2: cards 0 and 1 are COMPLETED and card 2
    // waits. With none done it becomes -1, which leaves every card ACTIVE.
    const int completed = CompletedToday() - (setupPayoff ? 1 : 0);
    for (int i = 0; i < static_cast<int>(m_DailyCards.size()); ++i)
        if (DailyProgressionCard* card = m_DailyCards[i].get())
            card->SetStatus(i < completed ? eState::COMPLETED : eState::ACTIVE, false, 0.0f);
}

void ChallengeSelectionDailyProgressBar::PlayPayoffAnimation() {
    const int completed = CompletedToday();
    // Keeps the index below from becoming -1.
    if (completed < 1 || m_DailyCards.empty()) {
        Debugging::Detamsel::LogWarning("Challenges", "No challenge completed today: no daily card to stamp.", this);
        return;
    }
    // Three done gives index 2, the card held back above; a count beyond the row is capped to the
    // last card.
    const int index = std::min(completed, static_cast<int>(m_DailyCards.size())) - 1;
    if (DailyProgressionCard* card = m_DailyCards[index].get())
        card->SetStatus(DailyProgressionCard::eDailyCardState::COMPLETED, true, 0.0f);
    Audio::ChallengeSelectionAudioEvents::TriggerEvent(
        Audio::ChallengeSelectionAudioEvents::eEventType::CHALLENGE_COMPLETED_ON_CARD);
}

}  // namespace Tamsel::Racing

// The row of the day's six challenge cards: the cards of the challenges done
// today are green, the others red; set up for a payoff, the card of the
// challenge just done stays red until the payoff stamps it. Hidden during
// the onboarding.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class ChallengeProgressionManager;
class DailyProgressionCard;

class ChallengeSelectionDailyProgressBar : public Engine::Behaviour {
public:
    static constexpr int DAILY_CARD_COUNT = 6;

    // Set in the scene.
    Engine::Ref<Engine::GameObject> m_CardPanel;
    std::vector<Engine::Ref<DailyProgressionCard>> m_DailyCards;  // in display order

    /// Takes the service; hides the bar during the onboarding, else shows
    /// the panel and sets the cards.
    void Initialize(bool isFtux, bool setupPayoff);
    /// Card i is COMPLETED when i < done today (less the one just done when
    /// set up for a payoff), else ACTIVE.
    void InitializeProgressVisual(bool setupPayoff);
    /// Stamps the card of the challenge done last; with none done today it
    /// does nothing, with more than the cards it stamps the last card.
    void PlayPayoffAnimation();
    void CleanUp() { m_Service = nullptr; }

    static void DescribeFields(Engine::FieldTable<ChallengeSelectionDailyProgressBar>& f);

private:
    int CompletedToday() const;

    ChallengeProgressionManager* m_Service = nullptr;  // the day's count
    bool m_IsFtux = false;
};

}  // namespace Tamsel::Racing

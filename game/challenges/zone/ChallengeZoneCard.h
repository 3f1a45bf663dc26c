// One card of the challenge zone (race challenge, puzzle, endless runner):
// outside the onboarding's challenge steps it shines at once and then again
// every three seconds after the previous shine ended.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/utilities/Timer.h"

namespace Engine {
class MeshRenderer;
}

namespace Tamsel::Racing {

class ChallengeZoneCard : public Engine::Behaviour {
public:
    enum class eChallengeCardType { NONE = 0, RACE = 1, PUZZLE = 2, ENDLESS_RUNNER = 3 };

    static constexpr float SHINE_REPEAT_TIME = 3.0f;
    /// The length of one shine.
    static constexpr float SHINE_DURATION = 1.0f;

    ChallengeZoneCard();
    ~ChallengeZoneCard() override;

    /// Starts the shine when the card has its effect and the onboarding is at
    /// none of its challenge-selection, first-payoff and after-payoff steps.
    void Initialize();
    /// Stops the shine and its repeat.
    void CleanUp();

    eChallengeCardType ChallengeCardType() const { return m_ChallengeCardType; }
    /// The shines begun since set-up.
    int ShineCount() const { return m_ShineCount; }
    bool IsShining() const { return m_ShineTimer.IsStarted() && !m_ShineTimer.IsDone(); }

    static void DescribeFields(Engine::FieldTable<ChallengeZoneCard>& fields);

    eChallengeCardType m_ChallengeCardType = eChallengeCardType::NONE;
    Engine::Ref<Engine::MeshRenderer> m_PermaShineEffect;  // its material is the shine
    Engine::Ref<Engine::GameObject> m_ForegroundPunch;     // the punch sprite over the card

protected:
    void Update() override;

private:
    void Shine();
    void OnShineEnded();

    ::Tamsel::Utilities::Timer m_ShineRepeatTimer;  // the pause between two shines
    ::Tamsel::Utilities::Timer m_ShineTimer;        // the length of the shine now running
    int m_ShineCount = 0;
};

}  // namespace Tamsel::Racing

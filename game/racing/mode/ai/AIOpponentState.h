// The base of the states that drive against another car: it keeps the
// opponent found while the state was weighed and leaves the state when
// that car can no longer be measured or drives out of the distance range.
#pragma once

#include "game/racing/mode/ai/AIAnimator.h"
#include "game/racing/mode/ai/AIBaseState.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

class AIOpponentState : public AIBaseState {
public:
    using sOpponentDistances = AIAnimator::sOpponentDistances;

    void CleanUp() override;
    /// No opponent, no measure of it, or out of the range.
    bool ShouldExitState() override;

    Racing::VehicleComponent* Opponent() const { return m_OpponentVehicle; }
    void SetOpponent(Racing::VehicleComponent* opponent) { m_OpponentVehicle = opponent; }
    bool IsInRange(const sOpponentDistances& entry) const { return entry.IsWithinTrackDistance(m_DistanceRange); }
    /// The opponent first in the common order (entries in range first, then `tieBreak`), when it
    /// passes `validate`; none otherwise.
    template <typename TieBreak, typename Validate>
    Racing::VehicleComponent* FindOpponent(TieBreak&& tieBreak, Validate&& validate) {
        if (m_Context == nullptr) return nullptr;
        return m_Context->GetSortedTarget(
            [&](const sOpponentDistances& a, const sOpponentDistances& b) {
                const bool inA = IsInRange(a);
                if (inA != IsInRange(b)) return inA;
                return tieBreak(a, b);
            },
            validate);
    }
    template <typename TieBreak>
    Racing::VehicleComponent* FindOpponentInRange(TieBreak&& tieBreak) {
        return FindOpponent(tieBreak, [this](const sOpponentDistances& entry) { return IsInRange(entry); });
    }
    /// The opponent's width ratio and the driven car's (false without both followers).
    bool WidthRatios(float& opponent, float& own) const;

    static void DescribeFields(Engine::FieldTable<AIOpponentState>& f);

    Types::MinMaxFloat m_DistanceRange{-6.0f, 6.0f};

protected:
    Racing::VehicleComponent* m_OpponentVehicle = nullptr;
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine

/*
 * Checks whether the chosen opponent is still worth driving against and supplies both cars' width
 * ratios for steering. Derived states set the opponent while they are weighed; the inherited
 * update then asks ShouldExitState before it steers.
 */
#include "game/racing/mode/ai/AIOpponentState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

void AIOpponentState::CleanUp() {
    AIBaseState::CleanUp();
    m_OpponentVehicle = nullptr;
}

// Both ends of the range belong to it: with the default -6..6 a car exactly 6 ahead keeps the
// state going, and one at 6.1 ends it.
bool AIOpponentState::ShouldExitState() {
    if (m_OpponentVehicle == nullptr || m_Vehicle == nullptr || m_Vehicle->VehicleBase() == nullptr) return true;
    float trackDistance = 0.0f;
    float widthDistance = 0.0f;
    if (!m_Vehicle->VehicleBase()->GetTrackDistances(m_OpponentVehicle->VehicleBase(), trackDistance, widthDistance))
        return true;
    return !(m_DistanceRange.Min <= trackDistance && trackDistance <= m_DistanceRange.Max);
}

// The outputs are written only on success, so a caller must test the result before using them.
bool AIOpponentState::WidthRatios(float& opponent, float& own) const {
    const Racing::TRVehicleBase* other = m_OpponentVehicle != nullptr ? m_OpponentVehicle->VehicleBase() : nullptr;
    const Racing::TRVehicleBase* mine = m_Vehicle != nullptr ? m_Vehicle->VehicleBase() : nullptr;
    if (other == nullptr || mine == nullptr) return false;
    opponent = other->CurrentWidthRatio();
    own = mine->CurrentWidthRatio();
    return true;
}

void AIOpponentState::DescribeFields(Engine::FieldTable<AIOpponentState>& f) {
    f.Field("m_DistanceRange", &AIOpponentState::m_DistanceRange);
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine

/*
 * Answers the simulation's questions about a car by counting its edges and applying the count to
 * the tuning constants. The constants come through C(), which falls back to defaults, so the
 * getters need no null check. The trick queries first ask whether the onboarding is completed,
 * then write their counts and flags into the state passed by the caller, which keeps this shared
 * record unchanged during a race.
 */
#include "game/framework/vehicles/VehicleStats.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing::Vehicles {

// Each pair is listed in one direction only; the validation looks up every edge of the list, so a
// mirrored entry would report the same conflict twice.
const std::map<eVehicleEdgeType, eVehicleEdgeType>& VehicleStats::INCOMPATIBLE_EDGE_TYPES() {
    static const std::map<eVehicleEdgeType, eVehicleEdgeType> s_Pairs = {
        {eVehicleEdgeType::LIGHTWEIGHT, eVehicleEdgeType::STURDY}};
    return s_Pairs;
}

// The upper bound is exclusive, so the number cast to an edge type is 0 to 6. The range is fixed
// here and does not follow changes to the enum.
eVehicleEdgeType VehicleEdgeHelper::GetRandomEdgeType() {
    return static_cast<eVehicleEdgeType>(Engine::Random::Range(0, 7));
}

const VehicleStatConstants& VehicleStats::C() const {
    if (m_VehicleStatsConstants) return *m_VehicleStatsConstants;
    // Built on first use and then shared by every record without constants; being static, it keeps
    // the returned reference valid.
    static const auto s_Defaults = std::make_shared<VehicleStatConstants>();
    return *s_Defaults;
}

float VehicleStats::GetNumberOfEdges(eVehicleEdgeType edge) const {
    return static_cast<float>(std::count(m_VehicleEdges.begin(), m_VehicleEdges.end(), edge));
}

float VehicleStats::AdjustedMaxVelocityJumpTileLength() const {
    // The fabs makes a STURDY edge shorten the jump whatever the sign of the tuned distance: with
    // the defaults, two edges give 2.0 - 1.0 = 1.0.
    return C().m_MaxVelocityJumpTileLength -
           std::fabs(GetNumberOfEdges(eVehicleEdgeType::STURDY) * C().m_SturdyDecreaseJumpDistance);
}

float VehicleStats::TAForwardSearchRadius() const {
    return C().m_TAForwardSearchRadius +
           GetNumberOfEdges(eVehicleEdgeType::LIGHTWEIGHT) * C().m_LightweightIncreaseTARadius;
}

float VehicleStats::TractionSlopeAccelerationMultiplier() const {
    const float m = C().m_TractionSlopeAccelerationMultiplier;
    return m - GetNumberOfEdges(eVehicleEdgeType::TRACTION) * m * C().m_TractionSlopeAccelerationDecreaseMultiplier;
}

float VehicleStats::TrackSlowDownModifierAdjustPercentage() const {
    // With the defaults, two LIGHTWEIGHT edges and one STURDY edge give 0.2 + 0 - 0.1 = 0.1.
    return GetNumberOfEdges(eVehicleEdgeType::LIGHTWEIGHT) * C().m_LightweightBarrierSlowDownIncreasePercentage +
           C().m_TrackSlowDownModifierAdjustPercentage -
           GetNumberOfEdges(eVehicleEdgeType::STURDY) * C().m_EdgeBarrierSlowDownDecreasePercentage;
}

float VehicleStats::TractionCornerSlowdownReductionMultiplier() const {
    return GetNumberOfEdges(eVehicleEdgeType::TRACTION) * C().m_TractionCornerSlowDownDecreaseMultiplier;
}

int VehicleStats::GetAdjustedMaxBounceCount(int defaultCount) const {
    // Zero stays zero, so STURDY edges extend existing bounces but never grant the first one.
    if (defaultCount == 0) return 0;
    return defaultCount +
           C().m_SturdyIncreaseBounceCount * static_cast<int>(GetNumberOfEdges(eVehicleEdgeType::STURDY));
}

bool VehicleStats::IsFtuxCompleted() {
    // Looked up at each call: a cached pointer would outlive a replaced service.
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    return ftux != nullptr && ftux->IsFtuxCompleted();
}

bool VehicleStats::CanDoDriftTrick(VehicleTrickState& state) const {
    // Returning here leaves the stored count from an earlier query in place.
    if (!IsFtuxCompleted()) return false;
    state.m_TractionEdgeCount = static_cast<int>(GetNumberOfEdges(eVehicleEdgeType::TRACTION));
    return state.m_TractionEdgeCount > 0;
}

bool VehicleStats::CanDoTrick(VehicleTrickState& state) const {
    if (!IsFtuxCompleted()) return false;
    state.m_TricksterEdgeCount = static_cast<int>(GetNumberOfEdges(eVehicleEdgeType::TRICKSTER));
    // Without a TRICKSTER edge the answer is just the running flag. With one, the flag is set and
    // stays set until ResetTrickValues, so asking this question also starts the trick.
    bool answer = state.m_PerformingTrick;
    if (state.m_TricksterEdgeCount >= 1) {
        state.m_PerformingTrick = true;
        answer = true;
    }
    state.m_TriggerTrickBoost = answer && state.m_TricksterEdgeCount > 0;
    return answer;
}

void VehicleStats::ResetTrickValues(VehicleTrickState& state) {
    state.m_PerformingTrick = false;
    state.m_TriggerTrickBoost = false;
}

// Runs through the whole list instead of stopping at the first conflict, and logs once per
// matching entry: two LIGHTWEIGHT and one STURDY give two messages. An empty list is valid.
bool VehicleStats::ValidatedVehicleEdges(const Engine::Object* definition) const {
    bool valid = true;
    for (eVehicleEdgeType edge : m_VehicleEdges) {
        auto pair = INCOMPATIBLE_EDGE_TYPES().find(edge);
        if (pair == INCOMPATIBLE_EDGE_TYPES().end()) continue;
        if (std::find(m_VehicleEdges.begin(), m_VehicleEdges.end(), pair->second) == m_VehicleEdges.end()) continue;
        valid = false;
        Debugging::Detamsel::LogErrorFormat(
            "VehicleStats", definition,
            "[Vehicle Stats] This Vehicle stats has incompatible edges in one list {0} and {1}!",
            Engine::EnumToString(pair->first), Engine::EnumToString(pair->second));
    }
    return valid;
}

void VehicleStats::DescribeFields(Engine::FieldTable<VehicleStats>& f) {
    f.Field("m_VehicleStatsConstants", &VehicleStats::m_VehicleStatsConstants);
    f.Field("m_VehicleEdges", &VehicleStats::m_VehicleEdges);
}

}  // namespace Tamsel::Racing::Vehicles

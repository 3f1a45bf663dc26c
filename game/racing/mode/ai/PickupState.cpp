/*
 * Finds a pickup on the road ahead and steers the car to it. Weighing the state runs the search,
 * which walks from piece to piece and stores the target; steering then marks that target as sought
 * in the AIManager so that other drivers can pass it over. ShouldExitState measures the remaining
 * distance, and EvaluateNextState relies on that measurement to decide whether to stay. The mark
 * is released when the target is cleared or the state is left for another.
 */
#include "game/racing/mode/ai/PickupState.h"

#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/services/RacingServices.h"
#include "game/racing/AIManager.h"
#include "game/racing/mode/ai/AIAnimator.h"
#include "game/racing/mode/ai/AIRoadMeasures.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/IVehicleTrackFollowing.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehiclePickupHandler.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

using namespace Tamsel::Racing;

bool PickupState::HoldsPickup() const {
    const VehiclePickupHandler* handler = m_Vehicle != nullptr ? m_Vehicle->PickupHandler() : nullptr;
    return handler != nullptr && handler->CurrentPickup() != eVehiclePowerupPickupType::NONE;
}

void PickupState::ClearTarget() {
    // The mark is released before the target is reset, since the pickup pointer is needed to find
    // it. The reset happens even when there is no AIManager.
    if (m_TargetPickup.Pickup != nullptr)
        if (AIManager* ai = RacingServices::Get<AIManager>())
            ai->SetPickupSought(m_TargetPickup.Pickup, m_Context, false);
    m_TargetPickup = {};
    m_TargetPiece = nullptr;
}

// Weighing has side effects: it drops the former target and its mark and, when the slot is free,
// stores a new target.
int PickupState::GetStateWeight() {
    if (HoldsPickup()) {
        ClearTarget();
        return 0;
    }
    return SearchTarget() ? AIBaseState::GetStateWeight() : 0;
}

bool PickupState::SearchTarget() {
    ClearTarget();
    TRVehicleBase* follower = m_Vehicle != nullptr ? m_Vehicle->VehicleBase() : nullptr;
    const IVehicleTrackFollowing* road = RacingServices::Get<IVehicleTrackFollowing>();
    const IAIPickupTargets* pickups = RacingServices::Get<IAIPickupTargets>();
    const AIManager* ai = RacingServices::Get<AIManager>();
    if (follower == nullptr || road == nullptr || pickups == nullptr || follower->CurrentTrackPath() == nullptr)
        return false;
    const auto* piece = dynamic_cast<const TrackPieceComponent*>(road->GetTrackPiece(follower->CurrentTrackPath()));
    const TrackPieceComponent* previous = nullptr;
    bool exitAtEnd = follower->IsTowardEnd();
    float remaining = (1.0f - follower->GetCurrentTrackRatio()) * PiecePathLength(piece);
    float covered = 0.0f;
    const float ownWidth = follower->CurrentWidthRatio();
    while (piece != nullptr && covered < m_DistanceRange.Max) {
        const float end = covered + remaining;
        if (end < m_DistanceRange.Min) return false;
        const float length = PiecePathLength(piece);
        const IAIPickupTargets::PickupSpot* best = nullptr;
        for (const IAIPickupTargets::PickupSpot& spot : pickups->PickupsOnPiece(piece)) {
            // Ratios run along the piece's own path; a piece left by its start anchor is driven backwards.
            const float d = length * (exitAtEnd ? spot.TrackRatio : 1.0f - spot.TrackRatio) + covered;
            // With 4 already covered and a piece 10 long, a pickup at ratio 0.3 is at 7 when
            // driven forward, inside the default range of 3 to 10. Driven backwards it is at 11
            // and is skipped.
            if (d < m_DistanceRange.Min || d > m_DistanceRange.Max) continue;
            if (ai != nullptr && ai->IsPickupSought(spot.Pickup, m_Context)) continue;
            // Pickups compete on sideways distance within one piece, and the first piece with a
            // candidate ends the search. From 0.2, a pickup at 0.5 (0.3 away) beats one at -0.2
            // (0.4 away); a tie keeps the earlier one.
            if (best == nullptr || std::abs(spot.WidthRatio - ownWidth) < std::abs(best->WidthRatio - ownWidth))
                best = &spot;
        }
        if (best != nullptr) {
            m_TargetPickup = *best;
            m_TargetPiece = piece;
            return true;
        }
        // On to the piece the road leads to, leaving each piece by the anchor it was not entered by.
        const TrackPieceComponent* next = piece->GetTrackPieceConnection(!exitAtEnd);
        // If the next piece's start connects back to this one, the car enters at its start and
        // leaves by its end. Otherwise it enters at the end and drives the piece backwards.
        if (next != nullptr) exitAtEnd = next->GetTrackPieceConnection(true) == piece;
        if (next == previous && previous != nullptr) break;  // a dead end folding back
        previous = piece;
        piece = next;
        remaining = PiecePathLength(piece);
        covered = end;
    }
    return false;
}

bool PickupState::ShouldExitState() {
    if (m_TargetPickup.Pickup == nullptr || m_TargetPiece == nullptr) return true;
    TRVehicleBase* follower = m_Vehicle != nullptr ? m_Vehicle->VehicleBase() : nullptr;
    float widthDistance = 0.0f;
    if (follower == nullptr ||
        !follower->GetTrackDistances(m_TargetPiece->OriginalTrackPath(), m_TargetPickup.TrackRatio,
                                     m_TargetPickup.WidthRatio, m_TrackDistance, widthDistance))
        return true;
    if (m_TrackDistance <= 0.0f) return true;  // passed
    return HoldsPickup();
}

void PickupState::EvaluateNextState() {
    const bool hasHandler = m_Vehicle != nullptr && m_Vehicle->PickupHandler() != nullptr;
    // The state is kept while the target lies ahead at the last measurement and the slot is empty.
    // The handler is tested separately because HoldsPickup also returns false without one.
    if (m_TargetPickup.Pickup != nullptr && hasHandler && !HoldsPickup() && m_TrackDistance > 0.0f) return;
    AIBaseState::EvaluateNextState();
}

void PickupState::UpdateSteering() {
    if (m_TargetPickup.Pickup == nullptr) return;
    AIAnimator::SteerTowardsTarget(m_Vehicle, m_TargetPickup.Position, SteeringReactionTime());
    // The pickup is marked here and not in SearchTarget, so a search made merely for weighing
    // reserves nothing.
    if (AIManager* ai = RacingServices::Get<AIManager>()) ai->SetPickupSought(m_TargetPickup.Pickup, m_Context, true);
}

void PickupState::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    AIBaseState::OnStateExit(animator, stateInfo, layerIndex);
    // The base exit runs first; if the state is still active afterwards, the mark is kept for the
    // continued drive.
    if (!IsActive() && m_TargetPickup.Pickup != nullptr)
        if (AIManager* ai = RacingServices::Get<AIManager>())
            ai->SetPickupSought(m_TargetPickup.Pickup, m_Context, false);
}

void PickupState::CleanUp() {
    // Releasing the mark passes m_Context to the AIManager, so it comes before the base cleanup.
    ClearTarget();
    AIBaseState::CleanUp();
}

void PickupState::DescribeFields(Engine::FieldTable<PickupState>& f) {
    f.Field("m_DistanceRange", &PickupState::m_DistanceRange);
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine

/*
 * Stateless helpers that launch a car from a track piece, test a vehicle's path state, read the
 * tile size and play a random positioned sound. A launch puts temporary values on the piece and
 * car around the velocity call, then resets them. Absent optional objects or services lead to a
 * default result or an early return.
 */
#include "game/tracks/machines/SpecialPieceHelpers.h"

#include "engine/Transform.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/math/RandomValueExtensions.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

bool SpecialPieceHelpers::IsLaunchAgainstHeading(const VehicleComponent& car, Engine::Vector3 launchForward) {
    const GridObject* owner = car.OwnerGridObject();
    const Engine::Transform* anchor = owner != nullptr ? owner->GridAnchor() : nullptr;
    if (anchor == nullptr) return false;
    // For unit vectors the dot is the cosine of the angle between them: 1 along the heading, 0
    // across it, -1 against it.
    return Engine::Vector3::Dot(anchor->forward(), launchForward) < GOING_BACKWARDS_DOT;
}

bool SpecialPieceHelpers::IsOnPathAndNotInTimedStop(const Gameplay::Tracks::Vehicle::VehicleBase* vehicle) {
    if (vehicle == nullptr || vehicle->CurrentTrackPath() == nullptr) return false;
    const auto* follower = dynamic_cast<const TRVehicleBase*>(vehicle);
    const VehicleComponent* car = follower != nullptr ? follower->GetVehicleComponent() : nullptr;
    const std::optional<eVehicleStateID> state =
        car != nullptr ? car->GetVehicleContext()->CurrentStateID() : std::nullopt;
    // An empty state passes, so a vehicle on a path that isn't a TRVehicleBase, or has no car
    // component, still counts.
    return !state || *state != eVehicleStateID::STOP_WITH_TIMER;
}

void SpecialPieceHelpers::LaunchFromPiece(VehicleComponent& car, TrackPieceComponent* piece, Engine::Vector3 forward,
                                          float trajectoryAngle, int tiles) {
    // With tiles = 3 the piece holds 3, 3 during the velocity call and 0, 0 afterwards.
    if (piece != nullptr) piece->SetJumpDistances(tiles, tiles);
    car.SetIsGoingBackwards(IsLaunchAgainstHeading(car, forward));
    OffGroundVehicleSimulationHandlerHelper::SetLaunchVelocity(car.VehicleBase(), forward, trajectoryAngle,
                                                               static_cast<float>(tiles), false);
    if (piece != nullptr) piece->SetJumpDistances(0, 0);
    // Resets to false rather than to the earlier value, so a flag set before the launch is lost.
    car.SetIsGoingBackwards(false);
}

float SpecialPieceHelpers::TileSize() {
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    return grid != nullptr ? grid->TileSize() : DEFAULT_TILE_SIZE;
}

void SpecialPieceHelpers::PlayRandom3DSFX(const std::vector<std::string>& sounds, Engine::GameObject* sender,
                                          Engine::Vector3 position, float maxDistance) {
    // A random pick needs at least one element, so this comes first.
    if (sounds.empty()) return;
    if (RXAudioManager::IsInstanceNull()) return;
    RXAudioManager* audio = RXAudioManager::Instance();
    const AudioSourceData settings(false, 1.0f, 1.0f, 1.0f, maxDistance, Engine::AudioRolloffMode::Linear);
    audio->Play3DSFXAtPosition(sender, eSfxType::SFX, position, ListExtensions::GetRandomValue(sounds), settings);
}

}  // namespace Tamsel::Racing

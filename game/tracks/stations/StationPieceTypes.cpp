#include "game/tracks/stations/StationPieceTypes.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/tracks/stations/BankVaultTrackPiece.h"
#include "game/tracks/stations/PoliceStationTrackPiece.h"
#include "game/tracks/stations/VolcanoTrackPiece.h"
#include "game/tracks/stations/WaterJetTrackPiece.h"
#include "game/tracks/stations/WheelBoosterTrackPiece.h"

namespace Tamsel::Racing {

void RegisterStationPieceTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<BankVaultTrackPiece, TrackPieceComponent>("Tamsel.Racing.BankVaultTrackPiece");
    TypeRegistry::Register<PoliceStationTrackPiece, TrackPieceComponent>("Tamsel.Racing.PoliceStationTrackPiece");
    TypeRegistry::Register<PoliceStationDoorCollider, CollisionCastReceiver>("Tamsel.Racing.PoliceStationDoorCollider");
    TypeRegistry::Register<PoliceStationJailDoorCollider, CollisionCastReceiver>(
        "Tamsel.Racing.PoliceStationJailDoorCollider");
    TypeRegistry::Register<PoliceStationEndlessTrackPieceComponent, TrackPieceComponent>(
        "Tamsel.Racing.PoliceStationEndlessTrackPieceComponent");
    TypeRegistry::Register<FireStationWaterJetCollider, CollisionCastReceiver>(
        "Tamsel.Racing.FireStationWaterJetCollider");
    TypeRegistry::Register<WaterJetTrackPiece, TrackPieceComponent>("Tamsel.Racing.WaterJetTrackPiece");
    TypeRegistry::Register<FireStationTrackPiece, WaterJetTrackPiece>("Tamsel.Racing.FireStationTrackPiece");
    TypeRegistry::Register<FuelStopTrackPieceComponent, WaterJetTrackPiece>(
        "Tamsel.Racing.FuelStopTrackPieceComponent");
    TypeRegistry::Register<LoopAudioTrackPieceComponent, TrackPieceComponent>(
        "Tamsel.Racing.LoopAudioTrackPieceComponent");
    TypeRegistry::Register<VolcanoTrackPiece, TrackPieceComponent>("Tamsel.Racing.VolcanoTrackPiece");
    TypeRegistry::Register<WheelBoosterTrackPiece, TrackPieceComponent>("Tamsel.Racing.WheelBoosterTrackPiece");
}

}  // namespace Tamsel::Racing

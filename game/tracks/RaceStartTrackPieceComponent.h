// The start piece: the road every race begins on. It seats each car on a
// lane and on its player's launcher, and tells the race its start direction.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"  // the road's receivers hold colliders
#include "game/framework/enums/GameEnums.h"
#include "game/tracks/TrackPieceComponent.h"

namespace Tamsel::Racing {

class RaceStartVisualsHandler;
class VehicleComponent;
class VehicleManager;

class RaceStartTrackPieceComponent : public TRTrackPieceComponent {
public:
    /// A player's new-lap portal: the camera that renders it and the anchor
    /// that stands for the car at the start.
    struct NewLapSequenceData {
        GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
        Engine::Ref<Engine::Transform> m_PortalVehicleAnchor;
        static void DescribeFields(Engine::FieldTable<NewLapSequenceData>& f);
    };

    static void DescribeFields(Engine::FieldTable<RaceStartTrackPieceComponent>& f);

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;

    /// The forward direction of player one's start anchor; a piece without
    /// it answers lane A's direction at its exit (logged).
    Engine::Vector3 Forward() const;
    /// The vehicle anchor of that player's launcher, or null.
    Engine::Transform* GetVehicleStartAnchor(GameEnums::ePlayerID playerID) const;
    /// The first new-lap entry of that player, or null.
    const NewLapSequenceData* GetNewLapSequenceData(GameEnums::ePlayerID playerID) const;

    /// The lane for a car that has none: RIGHT when fewer cars last took
    /// RIGHT than LEFT, else LEFT (a tie gives LEFT).
    static eLaneType GetAvailableLane(const VehicleManager* vehicles);

    /// Puts the car on its lane and its player's launcher; true when the
    /// launcher took it, false when it was queued, has no launcher, or the
    /// piece has no launch visuals.
    bool PlaceVehicleAtStartLine(VehicleComponent* vehicle, bool autoLaunch, const VehicleManager* vehicles);

    RaceStartVisualsHandler* VisualsHandler() const;
    void SetVisualsHandler(RaceStartVisualsHandler* handler);

    // Authored.
    std::vector<NewLapSequenceData> m_NewLapSequenceDatas;
    float m_LightingIntroStartDelay = 0.01f;
    float m_ArchLightSequenceStartDelay = 1.75f;
    float m_SpotLightsSequenceStartDelay = 0.65f;
    float m_TurnOnInGameLightDuration = 0.5f;
    float m_PortalSequenceStartRatio = 0.0f;
    float m_PortalSequenceEndRatio = 0.8f;

private:
    Engine::Ref<RaceStartVisualsHandler> m_VisualsHandler;
};

}  // namespace Tamsel::Racing

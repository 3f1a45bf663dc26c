// The finish line on the start piece of a looping track: it stays off until a
// player's car begins its last lap and has left the start piece, then shows
// that player's finish visuals and tests the crossings. In the builder it
// hides the objects that only a race shows.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"
#include "game/tracks/finish/RaceFinishLineComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

class StartPieceFinishLineComponent : public RaceFinishLineComponent {
public:
    /// Deactivated; keeps the builder context when the scene has one.
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    /// In a race on a looping track only: shows the finish line for human cars as they
    /// begin their last lap, then evaluates it.
    void UpdateComponent(float deltaTime) override;
    void OnRaceValidated() override;
    void OnBuilderModeInitialized() override;
    void OnRaceModeInitialized() override;
    /// At ratio 1 of the start piece's first road.
    void SetFinishLineIntersectionPoints() override;
    /// On the start piece's first road, the trigger distance before its exit (at most 0.9 of it back).
    void SetVortexTriggerIntersectionPoints() override;
    /// Only in a race on a looping track, once the car has left the start piece.
    bool CanEvaluateVehicle(const VehicleComponent* vehicle) const override;
    bool IsFinishLineGridObject() const override { return false; }
    void TryStitchTrackPieceComponent() override {}

    /// The activation flag; activating for a human shows that player's visuals and sets both lines.
    void SetFinishLineActivatedStatus(bool newValue, bool isHuman, GameEnums::ePlayerID playerID);
    bool IsActivated() const { return m_IsActivated; }
    bool IsTrackLooping() const;
    bool IsRacingMode() const { return RacingContext() != nullptr; }
    bool IsBuilderMode() const { return m_BuilderModeContext.get() != nullptr; }
    const std::vector<std::string>& TrackPathsAfterStartPiece() const { return m_TrackPathsAfterStartPiece; }

    static void DescribeFields(Engine::FieldTable<StartPieceFinishLineComponent>& fields);

    // Authored.
    Engine::Ref<Engine::GameObject> m_Player1VisualContainer;
    Engine::Ref<Engine::GameObject> m_Player2VisualContainer;
    std::vector<Engine::Ref<Engine::GameObject>> m_ObjectsToDisableInBuilder;
    std::vector<Engine::Ref<Engine::GameObject>> m_ObjectToSetToDefaultLayerInBuilder;

private:
    TrackPieceComponent* StartPieceRoad() const;
    void TryActivateFinishLine();
    void OnVehicleAttachToTrack(VehicleComponent* vehicle);
    void ReleaseTrackingVehicles();

    bool m_IsActivated = false;
    std::vector<std::string> m_TrackPathsAfterStartPiece;
    std::vector<Engine::Ref<VehicleComponent>> m_TrackingVehicles;
    Engine::Ref<GameSceneContext> m_BuilderModeContext;
};

}  // namespace Tamsel::Racing

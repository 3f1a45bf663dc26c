// The finish line's three homes. The finish-line object that the finish-line
// service places at the end of a non-looping race path carries a
// RaceFinishLineComponent: it stitches its own straight piece of road to the
// race path, holds the checkerboard patterns and the banner, and shows each
// player's checkered flags on the last lap. The start piece carries a
// StartPieceFinishLineComponent, the finish line of looping tracks, shown for
// a human player only once that player's car has begun its last lap and left
// the first path after the start piece. The finish piece of puzzle maps
// carries a PuzzleFinishLineComponent, active while the race is valid, whose
// wheel is hit at the race's end.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "game/framework/enums/GameEnums.h"
#include "game/tracks/finish/FinishLineComponent.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {
class TrackAttachedEventComponent;
}

namespace Tamsel::Gameplay::Tracks::Vehicle {
class VehicleBase;
}

namespace Tamsel::Racing {

class RaceFinishLineComponent : public FinishLineComponent {
public:
    static constexpr float DEFAULT_SCREEN_SPACE_MASK_SHADER_SCALE = 1000.0f;
    static constexpr float SCREEN_SPACE_MASK_INITIAL_SCALE = 100.0f;
    static constexpr float SCREEN_SPACE_MASK_FINAL_SCALE = 0.0f;

    /// One human player's new-lap portal on an open road: from the vortex-trigger line of a
    /// lap before the last to the finish line, a screen mask closes in as the car comes near
    /// the finish line, and the player's mask container moves to its final anchor once.
    struct NewLapPortal {
        bool m_IsActive = false;
        float m_ScreenMaskScale = DEFAULT_SCREEN_SPACE_MASK_SHADER_SCALE;
        bool m_MaskContainerMoved = false;  // kept per player, so both players' containers move
    };

    /// The base initialisation, then its straight piece with the same owner.
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    /// Becomes active, stitches its straight piece, sets the finish line, then the vortex-trigger line.
    void OnObjectPlacedOnGrid() override;
    /// Becomes inactive; its straight piece leaves the grid too.
    void OnObjectRemovedFromGrid() override;
    /// A race afresh: the mask container at its start, and one copy of the checkered flags
    /// for each player on that player's race-camera layer, shown on the last lap.
    void OnRaceModeInitialized() override;
    /// The base frame, then the new-lap portals' progress (nothing on a looping track).
    void UpdateComponent(float deltaTime) override;
    /// On the finish-line object: stitches its straight piece, then sets both lines.
    void ProcessGridObjectPositionFinalized() override;
    void BaseProcessAttachToGrid() override {}
    /// A human car crossed the vortex-trigger line of a lap before the last: its portal opens.
    void ProcessVehicleCrossVortexTriggerNotLoopingNotFinalLap(VehicleComponent* vehicle) override;
    /// The race-end event, then a human car's portal closes and its mask container goes back.
    void ProcessRacingModeReachFinishLine(VehicleComponent* vehicle) override;

    /// Whether this is the finish-line object (the start piece's finish line is not).
    virtual bool IsFinishLineGridObject() const { return true; }
    /// Stitches the straight piece's start to the race path and keeps, on each lane of the
    /// last race piece that cars use, only the links to the straight and to the piece before.
    virtual void TryStitchTrackPieceComponent();

    void ShowFinishLineBanner(bool show);
    Engine::Transform* GetMasksContainer(GameEnums::ePlayerID playerID) const;
    Engine::Transform* LeftCheckerBoardPatternTransform() const { return m_LeftCheckerBoardPatternTransform.get(); }
    Engine::Transform* RightCheckerBoardPatternTransform() const { return m_RightCheckerBoardPatternTransform.get(); }
    Engine::Director* CheckeredFlagTimeline(GameEnums::ePlayerID playerID) const;
    const NewLapPortal& GetNewLapPortal(GameEnums::ePlayerID playerID) const {
        return m_NewLapPortals[PortalIndex(playerID)];
    }
    float NewLapSequenceStartRatio() const { return m_NewLapSequenceStartRatio; }
    float NewLapSequenceEndRatio() const { return m_NewLapSequenceEndRatio; }
    /// How far a car at `carRatio` is through a portal over [start, end], 0 to 1; a portal
    /// whose ends meet is done once the car is at or past them.
    static float NewLapPortalProgress(float carRatio, float startRatio, float endRatio);

    /// Removes the first link of a lane with three or more whose piece is neither of the two kept;
    /// true when one was removed.
    static bool RemoveExtraStitchedPath(Gameplay::Tracks::Track::TrackPath* lane, const TrackPieceComponent* keep,
                                        const TrackPieceComponent* alsoKeep);

    static void DescribeFields(Engine::FieldTable<RaceFinishLineComponent>& fields);

    // Authored.
    Engine::Ref<Engine::Transform> m_LeftCheckerBoardPatternTransform;
    Engine::Ref<Engine::Transform> m_RightCheckerBoardPatternTransform;
    Engine::Ref<Engine::GameObject> m_FinishLineBanner;
    Engine::Ref<Engine::Transform> m_Player1MasksContainer;
    Engine::Ref<Engine::Transform> m_Player2MasksContainer;
    Engine::Ref<Engine::Transform> m_MasksInitialAnchor;
    Engine::Ref<Engine::Transform> m_MasksFinalAnchor;
    /// The template of the checkered-flag sequence.
    std::string m_CheckeredFlagTimeline;

protected:
    Engine::Ref<Engine::Director> m_CheckeredFlagTimelinePlayer1;
    Engine::Ref<Engine::Director> m_CheckeredFlagTimelinePlayer2;

private:
    static std::size_t PortalIndex(GameEnums::ePlayerID playerID) {
        return playerID == GameEnums::ePlayerID::PLAYER_TWO ? 1u : 0u;
    }
    void DropCheckeredFlagCopies();
    Engine::Director* MakeCheckeredFlagCopy(int layer);
    /// The portal runs from the straight's start to the finish line's left end.
    void InitializeNewLapPortalVariables();
    void ResetNewLapPortalSequence(GameEnums::ePlayerID playerID);

    float m_NewLapSequenceStartRatio = 0.0f;
    float m_NewLapSequenceEndRatio = 0.0f;
    std::array<NewLapPortal, 2> m_NewLapPortals{};
};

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

class PuzzleFinishLineComponent : public FinishLineComponent {
public:
    using WheelTrigger = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;

    /// In the builder the wheel stands at its builder anchor; elsewhere every car that
    /// drives onto the piece stops playing its road-side effects.
    void Initialize(GridObject* gridObject) override;
    /// Stops listening to the wheel trigger and to the piece.
    void CleanUp() override;
    /// Active exactly while the race is valid; the wheel-hit sequence advances without looping.
    void UpdateComponent(float deltaTime) override;
    /// Both lines are set again.
    void OnRaceValidated() override;
    /// The finish piece's own road lies before its finish line.
    float GetOwnTrackPathDistanceBeforeFinishLine() const override;
    /// Nothing once the race has ended; otherwise the race-end sequence, and the wheel
    /// trigger is listened to.
    void TriggerRaceEndSequence() override;

    /// The wheel's trigger fired for a car: a human player's car, after the race-end
    /// sequence started, stops the idle sequences, plays the wheel-hit sequence, warps
    /// into the vortex and, in a race, its camera turns to the vortex.
    void OnWheelHitTriggered(VehicleComponent* vehicle);
    bool IsWaitingForWheelHit() const { return m_WaitingForWheelHit; }

    Engine::Director* WheelAppearTimeline() const { return m_WheelAppearTimeline.get(); }
    Engine::Transform* PuzzleIntroCameraAnchor() const { return m_PuzzleIntroCameraAnchor.get(); }

    static void DescribeFields(Engine::FieldTable<PuzzleFinishLineComponent>& fields);

    // Authored.
    Engine::Ref<Engine::Director> m_WheelHitTimeline;
    Engine::Ref<WheelTrigger> m_WheelHitTrackTrigger;
    Engine::Ref<Engine::Transform> m_WheelParent;
    Engine::Ref<Engine::Transform> m_WheelBuilderModeAnchor;
    Engine::Ref<Engine::Director> m_WheelAppearTimeline;
    Engine::Ref<Engine::Transform> m_PuzzleIntroCameraAnchor;
    Engine::Ref<TrackPieceComponent> m_TrackPiece;

private:
    void OnWheelTriggerFired(WheelTrigger* trigger, Gameplay::Tracks::Vehicle::VehicleBase* vehicleBase);
    void OnVehicleTrackAttached(VehicleComponent* vehicle);
    void StopListening();

    bool m_WaitingForWheelHit = false;
    Engine::Ref<TrackPieceComponent> m_ListenedPiece;
    Engine::Ref<WheelTrigger> m_ListenedWheelTrigger;
};

}  // namespace Tamsel::Racing

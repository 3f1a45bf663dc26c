// The finish line of an open (not looping) track: a grid object of its own,
// placed after the last piece of the race, with a short straight stitched to
// the race path. It carries the banner and the checkered-board sides, one copy
// of the checkered flags per player shown on that player's camera on the last
// lap, and each player's new-lap portal: between the vortex-trigger line and
// the finish line of every lap but the last, a screen mask closes in as the
// car nears the line.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"
#include "game/tracks/finish/FinishLineComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}  // namespace Tamsel::Gameplay::Tracks::Track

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

}  // namespace Tamsel::Racing

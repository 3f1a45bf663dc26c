// Every car's progress over the whole race, from 0 at the start to 1 at the
// finish, measured along the valid race path across all laps. Built once per
// race scene from the race path's pieces: each piece's start and end distance
// from player one's start anchor, the flight of a forward jump to the next
// piece, and the length of a lap. Each frame of the play state it writes every
// car's RaceProgress::CurrentRaceRatio (which the race positions sort by) and
// hands the HUD the ratios of player one and of the car shown beside it.
// A car in the air over a piece without a jump gap has no ratio (0 / 0): it
// keeps its last one, so the position sort never compares a NaN.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/core/types/MinMax.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class RaceModeUI;
class RacePath;
class RacingModeContext;
class TrackPieceComponent;
class VehicleComponent;
class VehicleCrossingVortexLineGameEvent;
class VehicleManager;

class CarDistanceProgressBars {
public:
    /// One piece of the race path, in path order.
    struct sTrackPieceRatio {
        Types::MinMaxFloat StartEndAnchorDistances;  // the piece's start and end from the start anchor
        Engine::Vector3 JumpDelta;                   // the horizontal flight to the next piece; zero without a jump
        Engine::Vector3 JumpStartPosition;           // where that flight takes off

        float GetStartRatio(float lapLength, float offset) const;
        float GetEndRatio(float lapLength, float offset) const;
        float GetJumpEndRatio(float lapLength, float offset) const;
        static float GetRaceRatio(int lap, int totalLaps, float lapRatio);
        float GetRatio(int lap, int totalLaps, float trackRatio, float lapLength, float offset) const;
        /// In the air: the share of the flight flown (not clamped); NaN without a flight.
        float GetJumpRatio(int lap, int totalLaps, Engine::Vector3 currentJumpDelta, float lapLength,
                           float offset) const;
    };

    /// What the piece list is built from, one per piece of the race path.
    struct PieceMeasure {
        float Length = 0.0f;          // the mean of its lanes' lengths
        bool IsForwardJump = false;   // a jump that takes off forward (and is not an open road's last)
        Engine::Vector3 TakeOff;      // its take-off point
        Engine::Vector3 NextLanding;  // the next piece's landing point
        Engine::Vector3 Forward;      // the take-off's forward direction
    };

    CarDistanceProgressBars();
    ~CarDistanceProgressBars();

    void Initialize(RacingModeContext* racingModeContext);
    /// Both display ratios and every car's ratio to 0, then one update.
    void ResetDistanceProgressBars();
    /// Every car's ratio and the HUD's bars, unless the race is over.
    void UpdateProgressBars();
    float GetPlayerProgressionRatio(GameEnums::ePlayerID playerID) const;
    /// 1 − distance / the lap length (0 without a lap length).
    float GetRatioFromEnd(float distanceFromEnd) const;
    void CleanUp();

    /// Builds the piece list from the pieces' measures and the start anchor's place on the
    /// start piece (0 at its start, 1 at its end).
    void BuildPieceRatios(const std::vector<PieceMeasure>& pieces, float startAnchorT, bool isLooping);
    /// A car's race ratio on a piece: on its path at `trackRatio`, or in the air at `position`.
    float GetRatio(int pieceIndex, int lapsCompleted, int totalLaps, bool onPath, float trackRatio,
                   Engine::Vector3 position) const;
    /// The index of the piece in the race path (−1 when not on it), with the looping start-piece rule.
    int GetPieceIndex(const TrackPieceComponent* piece, bool isStartingNewLap, int lapsCompleted) const;

    float LastPlayerOneRatio() const { return m_LastPlayerOneRatio; }
    float LastPlayerTwoRatio() const { return m_LastPlayerTwoRatio; }
    float LoopLength() const { return m_LoopLength; }
    float StartAnchorLength() const { return m_StartAnchorLength; }
    const std::vector<sTrackPieceRatio>& TrackPieceRatios() const { return m_TrackPieceRatios; }
    VehicleComponent* PlayerOneVehicle() const { return m_PlayerOneVehicleComponent; }
    VehicleComponent* PlayerTwoVehicle() const { return m_PlayerTwoVehicleComponent; }
    /// The piece of each index, for the look-up (set with the list).
    void SetPieces(std::vector<const TrackPieceComponent*> pieces);
    void SetVehicleManager(VehicleManager* vehicles) { m_VehicleManager = vehicles; }
    void SetRaceModeUI(RaceModeUI* ui) { m_RaceModeUI = ui; }
    void SetLaps(int totalLaps) { m_TotalLaps = totalLaps; }
    void SetMarketingCameraActive(bool active) { m_MarketingCameraActive = active; }
    /// The cars shown on the bars, from the vehicle manager.
    void SetupPlayerComponents();

private:
    void UpdatePlayersProgressBar();
    float RatioOf(const VehicleComponent* vehicle, int pieceIndex, int lapsCompleted) const;
    int PieceIndexOf(const VehicleComponent* vehicle) const;
    int TotalLaps() const;
    bool IsMarketingCameraActive() const;
    void OnVehicleCrossingVortexLine(VehicleCrossingVortexLineGameEvent& crossing);

    RacingModeContext* m_RacingModeContext = nullptr;
    RaceModeUI* m_RaceModeUI = nullptr;
    VehicleComponent* m_PlayerOneVehicleComponent = nullptr;  // the cars shown on the bars (the vehicle manager's)
    VehicleComponent* m_PlayerTwoVehicleComponent = nullptr;
    VehicleManager* m_VehicleManager = nullptr;
    int m_LastPlayerOneIndex = 0;
    float m_LastPlayerOneRatio = 0.0f;
    int m_LastPlayerOneLap = 0;
    int m_LastPlayerTwoIndex = 0;
    float m_LastPlayerTwoRatio = 0.0f;
    int m_LastPlayerTwoLap = 0;
    float m_StartAnchorLength = 0.0f;  // from player one's start anchor to the end of the start piece
    float m_StartPieceLength = 0.0f;
    float m_LoopLength = 0.0f;  // one lap
    bool m_IsLooping = false;
    int m_TotalLaps = 0;  // set without a lap-rules service (0: the service's)
    bool m_MarketingCameraActive = false;
    std::vector<sTrackPieceRatio> m_TrackPieceRatios;
    std::unordered_map<const TrackPieceComponent*, int> m_PieceIndices;  // first index of each piece
    bool m_IsListening = false;
};

}  // namespace Tamsel::Racing

// The AI pack around the human car. Every AI car gets a place in a
// formation measured as race distance from the human (positive ahead): the
// places spread evenly from the minimum to the maximum group distance, the
// whole formation swings with a slow sine (the rubber band) and each new
// target adds a random variance. A speed controller per car ramps the car's
// velocity offset toward its place. Nothing is regulated until the race has
// started (the human left the start piece of a looping track) and the start
// delay has passed. Race-progress curves, keyed by the human's progress
// ratio along the race, retune the controller as the race goes on.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/racing/mode/ai/AIValueCurves.h"
#include "game/racing/mode/ai/speed/AISpeedController.h"

namespace Tamsel::Racing {
class CarDistanceProgressBars;
class GridObjectComponent;
class StatsModifiers;
class TrackPieceComponent;
class VehicleComponent;
}  // namespace Tamsel::Racing

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine::Speed {

/// The group controller's template values (in the AI settings).
struct AIGroupControllerTemplate {
    AIValueCurves m_RaceProgressValues;      // over the race progress: any of the controller's values by name
    float m_GroupDistanceMultiplier = 1.0f;  // scales the formation's spread
    float m_StartDelay = 3.0f;               // seconds after the race's start before regulation
    float m_MaxAcceleration = 2.0f;          // bound of a ramp's rate

    static void DescribeFields(Engine::FieldTable<AIGroupControllerTemplate>& f);
};

class AIGroupController {
public:
    /// Where a car is along the race: completed laps, its piece's index on the race path and its
    /// ratio on that piece's path.
    struct RacePoint {
        int Laps = 0;
        int PieceIndex = 0;
        float Ratio = 0.0f;
    };

    explicit AIGroupController(const AIGroupControllerTemplate& prefab = {});
    ~AIGroupController();
    AIGroupController(const AIGroupController&) = delete;
    AIGroupController& operator=(const AIGroupController&) = delete;

    /// Takes the ten values, the human and the AI cars of the vehicle manager (in a shuffled
    /// order: the formation's places), the race path and its lap length.
    void Initialize(const std::shared_ptr<Racing::StatsModifiers>& baseModifier, float groupDistanceMin,
                    float groupDistanceMax, float rubberBandPeriod, float rubberBandDistance,
                    float velocityCorrectionMin, float velocityCorrectionMax, float positionVarianceMin,
                    float positionVarianceMax, float evaluationTimeMin, float evaluationTimeMax);
    void UpdateGroupController(float deltaTime);
    /// Signed race distance from the human car to the car; positive when the car is ahead.
    float GetRaceDistance(const Racing::VehicleComponent* aiVehicle) const;
    float GetRaceDistanceFromHumanPlayer(const Racing::VehicleComponent* car) const { return GetRaceDistance(car); }
    /// The start piece's handler: the race starts when the human leaves it.
    void OnVehicleDetached(Racing::VehicleComponent* car);
    void CleanUp();

    /// Place i of n in the formation, 0..1 across the spread; a single car takes the middle.
    static float PlaceRatio(int index, int count);
    /// The race distance from `back` to `front` over the pieces' lengths (wrapping), plus whole laps.
    static float RaceDistanceBetween(const RacePoint& car, const RacePoint& human,
                                     const std::vector<float>& pieceLengths, float lapLength);
    /// The formation's target of place `index` before variance, with the rubber band's offset.
    float PlaceTarget(int index, int count, float rubberBandOffset) const;

    // --- What tests and the manager read.
    const std::vector<std::unique_ptr<AISpeedController>>& SpeedControllers() const { return m_SpeedControllers; }
    bool HasStartedRace() const { return m_HasStartedRace; }
    float LapLength() const { return m_LapLength; }
    float CurrentRubberBandOffset() const { return m_CurrentRubberBandOffset; }
    float GroupDistanceMultiplier() const { return m_GroupDistanceMultiplier; }
    /// The progress bars the human's progress is read from (the race's by default).
    void SetCarProgress(const Racing::CarDistanceProgressBars* progress) { m_CarProgress = progress; }

private:
    template <typename T>
    friend bool AI::AssignGroupSpeedValue(T& target, std::string_view name, float value);

    RacePoint PointOf(const Racing::VehicleComponent* car) const;
    void SetValue(std::string_view name, float value);

    AIValueCurves m_RaceProgressValues;
    float m_RaceProgressTime = 0.0f;  // the curves' time, kept while the progress is unknown
    float m_GroupDistanceMultiplier = 1.0f;
    float m_StartDelay = 3.0f;
    float m_MaxAcceleration = 2.0f;
    float m_GroupDistanceMin = -3.0f;
    float m_GroupDistanceMax = 3.0f;
    float m_RubberBandPeriod = 40.0f;
    float m_RubberBandDistance = 5.0f;
    float m_VelocityCorrectionMin = -1.0f;
    float m_VelocityCorrectionMax = 1.0f;
    float m_PositionVarianceMin = -2.0f;
    float m_PositionVarianceMax = 2.0f;
    float m_EvaluationTimeMin = 1.0f;
    float m_EvaluationTimeMax = 3.0f;

    std::vector<std::unique_ptr<AISpeedController>> m_SpeedControllers;  // index = place in the formation
    Engine::Ref<Racing::VehicleComponent> m_HumanPlayer;
    float m_CurrentTime = 0.0f;  // the rubber band's phase, seconds
    float m_CurrentRubberBandOffset = 0.0f;
    const Racing::CarDistanceProgressBars* m_CarProgress = nullptr;
    std::vector<Engine::Ref<Racing::TrackPieceComponent>> m_ValidRacePath;  // without a loop's start piece
    std::vector<float> m_PieceLengths;                                      // of m_ValidRacePath's paths
    std::unordered_map<const Racing::GridObjectComponent*, int> m_PieceIndexes;
    float m_LapLength = 0.0f;
    bool m_OneLapRace = false;
    Engine::Ref<Racing::TrackPieceComponent> m_StartPiece;  // heard until the human leaves it
    bool m_HasStartedRace = false;
    Racing::ManualUpdateTimer m_StartDelayTimer;
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine::Speed

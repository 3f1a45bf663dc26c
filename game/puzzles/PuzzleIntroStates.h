// The steps of the puzzle intro, in the order of the scene's links:
// INITIALIZATION waits for the trigger; START_PIECE closes in on the start
// piece where the car appears and ends 1 s after it shows (or when the
// onboarding line ends, if later); CAMERA_PATH carries the camera to the end
// piece, either panning between two anchors while the tiles and pieces rise
// in its view or along a path over the stored solution's gaps; FINISH_LINE
// shows the end piece's token for 2 s; FINAL grows the tray in while the
// camera pulls back; END ends the builder's intro. Timed steps run on the
// pause-aware clock; every step can be brought to its end look at once.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/puzzles/PuzzleIntroContext.h"
#include "game/puzzles/PuzzleIntroRevealers.h"

namespace Engine {
class Director;
class MeshRenderer;
class Transform;
namespace Rig {
class DollyCart;
class SmoothPath;
class VirtualCamera;
}  // namespace Rig
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;

class PuzzleIntroInitializationState : public PuzzleIntroState {};

class PuzzleIntroStartPieceState : public PuzzleIntroState, public Engine::INotificationReceiver {
public:
    static constexpr float TIME_UNTIL_PARTICLES = 2.0f;
    static constexpr float TIME_UNTIL_STATE_END = 1.0f;
    static constexpr float START_PIECE_ZOOM_MULTIPLIER = 4.0f;
    static constexpr std::string_view FIRST_PUZZLE_INTRO_VO = "ONBOARDING_1ST_PUZZLE_INTRO_SEQUENCE";
    static constexpr std::string_view SECOND_PUZZLE_INTRO_VO = "ONBOARDING_2ND_PUZZLE_INTRO_1";
    static constexpr std::string_view THIRD_PUZZLE_INTRO_VO = "ONBOARDING_3RD_PUZZLE_INTRO_1";
    static constexpr std::string_view WELCOME_VO = "GENERIC_PUZZLE_WELCOME_RANDOM";
    static constexpr std::string_view SPAWN_VEHICLE_SIGNAL = "SpawnPuzzleVehicle";

    /// The voice-over of an onboarding step, or empty.
    static std::string_view IntroSequenceVO(int ftuxStep);

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    void SkipState() override;

    /// The car-appear sequence's signal: the car is shown.
    void SpawnPuzzleVehicle();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    bool IsWaitingForVOEnd() const { return m_IsWaitingForVOEnd; }
    bool HasShownPuzzleVehicle() const { return m_HasShownPuzzleVehicle; }
    const ManualUpdateTimer& StateTimer() const { return m_StateTimer; }

    static void DescribeFields(Engine::FieldTable<PuzzleIntroStartPieceState>& fields);

private:
    void OnParticlesTime();
    void OnVOEnded();
    void ShowVehicle();

    Engine::Ref<Engine::Director> m_CarAppearTimeline;   // the car-appear sequence (scene)
    Engine::Ref<Engine::Transform> m_ParticleContainer;  // moved to the car (scene)
    ManualUpdateTimer m_StateTimer;
    bool m_IsWaitingForVOEnd = false;
    bool m_HasShownPuzzleVehicle = false;
    std::shared_ptr<bool> m_Alive;  // the voice-over's end callback finds this step gone
};

class PuzzleIntroCameraPanState : public PuzzleIntroState {
public:
    static constexpr float CAMERA_PAN_DURATION = 3.88125f;
    static constexpr float END_ZOOM_PATH_RATIO = 0.75f;
    static constexpr int SHOT_PRIORITY = 15;
    static constexpr int SHOT_DONE_PRIORITY = 10;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CleanUp() override;
    void SkipState() override;

    /// Reveals the tiles whose x lies within the half width of the viewport centre's x.
    void RevealTilesInView();
    /// Reveals the tiles within the half width of `x` (and the first hidden object on each).
    void RevealTilesAround(float x);
    /// The anchor nearer the start piece first (the left one on a tie).
    static std::pair<Engine::Transform*, Engine::Transform*> OrderAnchors(Engine::Transform* left,
                                                                          Engine::Transform* right,
                                                                          Engine::Vector3 start);

    const std::vector<Puzzle::PuzzleIntroStateMachine::TileRevealer>& TileRevealers() const { return m_TileRevealers; }
    const std::vector<Puzzle::PuzzleIntroStateMachine::GridObjectRevealer>& GridObjectRevealers() const {
        return m_GridObjectRevealers;
    }
    float PathRatio() const { return m_PathRatio; }

    static void DescribeFields(Engine::FieldTable<PuzzleIntroCameraPanState>& fields);

private:
    void OnPanUpdate();
    void OnPanComplete();
    void RevealAll();

    Engine::Ref<Engine::Rig::VirtualCamera> m_VirtualCamera;  // the pan's camera (scene)
    Engine::Ref<Engine::Rig::SmoothPath> m_Path;              // its two waypoints are set at the start (scene)
    Engine::Ref<Engine::Rig::DollyCart> m_Cart;               // carries the camera along the path (scene)
    Engine::Ref<Engine::Transform> m_LeftAnchor;              // the pan's two ends (scene)
    Engine::Ref<Engine::Transform> m_RightAnchor;
    float m_ThresholdZoneHalfWidth = 10.0f;
    float m_TileRevealDuration = 0.5f;
    float m_GridObjectRevealDuration = 0.5f;
    Engine::Ref<Engine::Transform> m_EndPositionAnchor;  // where the camera ends up looking
    Engine::Tweening::Tween m_PathPositionTweener;
    float m_PathRatio = 0.0f;  // the distance travelled along the path
    std::vector<Puzzle::PuzzleIntroStateMachine::TileRevealer> m_TileRevealers;
    std::vector<Puzzle::PuzzleIntroStateMachine::GridObjectRevealer> m_GridObjectRevealers;
    ManualUpdateTimer m_EndDelayTimer;
};

class PuzzleIntroCameraPathState : public PuzzleIntroState {
public:
    static constexpr float PATH_SPEED = 50.0f;            // units a second
    static constexpr float LOOK_AT_END_DISTANCE = 25.0f;  // travelled units before the camera aims at the end piece

    void StartState() override;
    void CleanUp() override;
    void SkipState() override;

    /// The start piece, every solved gap's start and end anchors, then the end piece.
    static std::vector<Engine::Vector3> Waypoints(Engine::Vector3 start, Engine::Vector3 end);
    float PathPosition() const { return m_PathPosition; }

    static void DescribeFields(Engine::FieldTable<PuzzleIntroCameraPathState>& fields);

private:
    Engine::Ref<Engine::Rig::VirtualCamera> m_VirtualCamera;
    Engine::Ref<Engine::Rig::SmoothPath> m_Path;
    Engine::Ref<Engine::Rig::DollyCart> m_Cart;
    Engine::Vector3 m_EndPiecePosition;
    Engine::Tweening::Tween m_PathPositionTweener;
    float m_PathPosition = 0.0f;  // the distance travelled
};

class PuzzleIntroFinishLineState : public PuzzleIntroState {
public:
    static constexpr std::string_view RAL_LUX_TOKEN_NAME = "PR_Token_Rallux";
    static constexpr float STATE_DURATION = 2.0f;
    static constexpr std::string_view FIRST_PUZZLE_TOKEN_VO = "ONBOARDING_1ST_PUZZLE_INTRO_3";

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    void SkipState() override;

    /// The renderer named for the token in the end piece's visual, or null.
    static Engine::MeshRenderer* FindToken();
    Engine::MeshRenderer* Token() const { return m_Token.get(); }

private:
    void LookUpToken();
    ManualUpdateTimer m_StateEndTimer{STATE_DURATION};
    Engine::Ref<Engine::MeshRenderer> m_Token;
};

class PuzzleIntroFinalState : public PuzzleIntroState {
public:
    static constexpr float TRAY_SCALE_DELAY = 0.5f;
    static constexpr float TRAY_SCALE_DURATION = 1.0f;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void CleanUp() override;
    void SkipState() override;

private:
    void SetContainersScale(Engine::Vector3 scale);
    Engine::Tweening::Tween m_TrayScaleTweener;
    Engine::Vector3 m_TrayTargetScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 m_TrayScale;  // the scale the tween writes to every item container
};

class PuzzleIntroEndState : public PuzzleIntroState {
public:
    static constexpr std::string_view HANDOVER_VO = "GENERIC_PUZZLE_HANDOVER_RANDOM";
    void StartState() override;
};

}  // namespace Tamsel::Racing

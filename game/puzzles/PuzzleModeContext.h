// The puzzle scene's context: a builder context whose map is a track laid out
// with gaps that the player fills from a tray holding only the puzzle's
// pieces. It reports the challenge started, keeps the puzzle's clock, loads
// the puzzle's car onto the start piece at game start (hidden until the intro
// shows it), offers the tray from the map's "TrayItemsLimitsData", counts the
// player's deletions and, once the builder's cinematic camera runs, plays the
// end shot of the car reaching the end piece with the track ghosted away.
#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tween.h"
#include "framework/content/assets/IAssetHandle.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/TrayData.h"
#include "game/challenges/ProgressionChapter.h"

namespace Engine {
class Director;
class Material;
class Renderer;
class Transform;
}  // namespace Engine
namespace Engine::Rig {
class VirtualCamera;
}

namespace Tamsel::Racing {

class CinematicCameraStatusChangedGameEvent;
class GridObject;
class GridObjectManualDeletionEvent;
class PuzzleTimer;
class RaceConfigurationManager;
class VehicleComponent;
class VehicleDefinition;
class VehicleManager;
class VehicleRegisteredGameEvent;

class PuzzleModeContext : public BuilderModeContext, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view PUZZLE_END_PIECE_NAME = "EndPiece";
    static constexpr std::string_view RACE_START_PIECE_NAME = "RaceStartX1_5";
    static constexpr float DISTANCE_FROM_END_TO_TRIGGER_END_SHOT = 20.0f;
    static constexpr float DISTANCE_FROM_END_TO_DISABLE_CINEMATIC_CAMERA_CHILDS = 30.0f;
    static constexpr std::string_view GHOST_TRACK_GRAYSCALE_SHADER_NAME = "Custom/GhostTrackGrayScale";
    static constexpr std::string_view GHOST_TRACK_SHADER_NAME = "Custom/GhostTrack";
    static constexpr std::string_view GRAYSCALE_KEYWORD = "Grayscale";
    static constexpr float ENVIRONMENT_FADE_DURATION = 0.25f;  // seconds of the ghost fade, alpha 1 to 0
    static constexpr float CAR_ROTATION_DURATION = 0.25f;      // seconds of the car's turn to its end pose
    static constexpr Engine::Vector3 CAR_ROTATION_TARGET{345.0f, 0.0f,
                                                         0.0f};  // the car's local Euler angles at the end
    static constexpr Progression::ProgressionInfo SECOND_PUZZLE_PROGRESSION_INFO{1, 1};
    static constexpr Progression::ProgressionInfo THIRD_PUZZLE_PROGRESSION_INFO{1, 2};
    static constexpr int FTUX_VEHICLE = 201;  // the onboarding's car
    static constexpr std::string_view FIRE_RING_ANCHOR_NAME = "FireRingCenterAnchor";
    static constexpr std::string_view CENTER_OF_RING_LOOKAT_ANCHOR_NAME = "CenterOfRingLookAtAnchor";
    static constexpr int END_SHOT_PRIORITY = 15;  // the end shot's camera priority once it starts
    static constexpr std::string_view TRIGGER_PUZZLE_END_SIGNAL = "TriggerPuzzleEndTimeline";

    PuzzleModeContext();
    ~PuzzleModeContext() override;

    // The builder context's priorities.
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::BuilderModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::BuilderModeContext; }
    bool IsPuzzle() const override { return true; }

    /// The builder's initialisation; the challenge reported started, the
    /// puzzle timer made (not started), the car chosen.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The builder's clean-up; the timer, the handlers, the ghost materials and tweens gone.
    void Cleanup() override;
    /// The builder's update, the puzzle timer, then the end-shot check.
    void UpdateContext(float deltaTime) override;
    /// The builder's game start; the car loaded onto the start piece, the
    /// finish-line service off, the deletions counted.
    void OnGameStart() override;
    /// No track decoration props in a puzzle.
    bool EnableTrackProps() override { return false; }
    /// The tray scroller's automatic scrolling off.
    void SetupGridTrayAutoScrolling() override;
    /// Pauses or resumes the puzzle timer (the rotation tutorial holds it while it teaches).
    void SetPuzzleTimerPaused(bool paused) override;

    /// The puzzle tray, made on first use from the theme's basic tray; with
    /// `refreshItemIds` its items are listed again from the map's limits (an
    /// item while fewer of it are on the grid than its limit).
    TrayData& GetTrayData(bool refreshItemIds);
    /// Plays `secondPuzzleVO` or `thirdPuzzleVO` when the scene runs the
    /// second or the third onboarding puzzle (or the skip-flag onboarding's
    /// first-puzzle voice-overs once); false when nothing was played.
    bool TryTriggerSecondOrThirdPuzzleVO(std::string_view secondPuzzleVO, std::string_view thirdPuzzleVO);
    /// The car's end pose and the ghosting of the track; the end-shot
    /// sequence's signal calls it.
    void TriggerPuzzleEndTimeline();
    /// The end-shot transition's signal TRIGGER_PUZZLE_END_SIGNAL calls TriggerPuzzleEndTimeline.
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;
    /// Takes every missing piece (but `except`) off the grid and validates
    /// the race: the puzzle as the player sees it when there is no tutorial.
    void DetachMissingPiecesAndValidateRace(const GridObject* except = nullptr);

    /// The puzzle's car (also the puzzle race's); null when none could be chosen.
    const std::shared_ptr<VehicleDefinition>& DefaultVehicle() const { return m_DefaultVehicle; }
    /// The puzzle's challenge clock; null before initialisation and after clean-up.
    PuzzleTimer* GetPuzzleTimer() const { return m_PuzzleTimer.get(); }
    bool HidePuzzleVehicleAtStart() const { return m_HidePuzzleVehicleAtStart; }
    void SetHidePuzzleVehicleAtStart(bool hide) { m_HidePuzzleVehicleAtStart = hide; }
    /// The first car of the vehicle registry (the puzzle's car once placed), or null.
    VehicleComponent* GetPuzzleVehicle() const;
    /// Manual deletions (by the player or a failed drop) in this scene.
    int TrackPiecesDeleted() const { return m_TrackPiecesDeleted; }
    /// Whether the end shot has started (once a scene).
    bool IsPuzzleEndTimelineStarted() const { return m_IsPuzzleEndTimelineStarted; }
    /// The car's travelled distances that start the end shot and release the
    /// cinematic camera's child cameras; the largest float until set up.
    float EndShotTriggerTreshold() const { return m_EndShotTriggerTreshold; }
    float DisableCinematicCameraChildrenTriggerTreshold() const {
        return m_DisableCinematicCameraChildrenTriggerTreshold;
    }
    /// The current alpha of the ghost materials.
    float FadeValue() const { return m_FadeValue; }

    // Scene objects.
    Engine::Ref<Engine::Rig::VirtualCamera> m_EndShot;          // the end shot of the car reaching the end piece
    Engine::Ref<Engine::Director> m_EndShotTransitionTimeline;  // played when the end shot starts
    Engine::Ref<Engine::Director> m_PuzzleEndTimeline;          // played by TriggerPuzzleEndTimeline
    Engine::Ref<Engine::Transform> m_PuzzleEndPieceAnchor;      // moved onto the end piece at the end-shot set-up
    Engine::Ref<Engine::Transform> m_PuzzleEndCarAnchor;        // the car's parent during the puzzle end

    static void DescribeFields(Engine::FieldTable<PuzzleModeContext>& f);

private:
    void OnVehicleRegistered(VehicleRegisteredGameEvent& gameEvent);
    void OnCinematicCameraStatusChanged(CinematicCameraStatusChangedGameEvent& gameEvent);
    void OnGridObjectManualDeletion(GridObjectManualDeletionEvent& gameEvent);
    void ChooseVehicle();
    void UpdateEndShot();
    void SetupEndShot();
    void GhostRenderer(Engine::Renderer* renderer);
    void OnVehicleLoaded(const Assets::AssetHandlePtr& handle);
    void SetFadeValue(float value);

    std::unique_ptr<PuzzleTimer> m_PuzzleTimer;  // the challenge clock, from Initialize to the clean-up
    /// The car's travelled distance that starts the end shot: the race path's length less 20, set when
    /// the cinematic camera first runs.
    float m_EndShotTriggerTreshold = std::numeric_limits<float>::max();
    /// The travelled distance at which the cinematic camera gives back its child cameras (the length less 30).
    float m_DisableCinematicCameraChildrenTriggerTreshold = std::numeric_limits<float>::max();
    VehicleManager* m_VehicleManager = nullptr;               // cached at initialisation
    RaceConfigurationManager* m_RaceConfiguration = nullptr;  // cached at initialisation
    /// The puzzle's car, chosen at Initialize (a random unlocked one, or the onboarding's or the tutorial's).
    std::shared_ptr<VehicleDefinition> m_DefaultVehicle;
    std::vector<std::shared_ptr<Engine::Material>> m_FadeMaterials;  // the ghost duplicates, faded together
    std::unordered_set<const Engine::Renderer*> m_FadedRenderers;    // switched to a ghost material already
    Engine::Tweening::Tween m_FadeTweener;                           // the track's ghost fade at the puzzle end
    Engine::Tweening::Tween m_CarRotationTweener;                    // the car's turn to its end pose
    float m_FadeValue = 1.0f;                        // the ghost materials' alpha, 1 down to 0 at the end
    std::unique_ptr<TrayData> m_TrayData;            // made on first use
    bool m_HidePuzzleVehicleAtStart = true;          // the car stays hidden when placed, until the intro shows it
    bool m_IsPuzzleEndTimelineStarted = false;       // the end shot has started (once a scene)
    bool m_CinematicCameraChildrenDisabled = false;  // the cinematic camera's child cameras were given back
    int m_TrackPiecesDeleted = 0;                    // manual deletions since the game started
    bool m_SubscribedToCinematicCamera = false;      // listening for the cinematic camera's first run
    bool m_SubscribedToDeletions = false;            // listening for manual deletions (from the game start)
};

}  // namespace Tamsel::Racing

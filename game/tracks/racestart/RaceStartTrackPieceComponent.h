// The start piece: the road every race begins on. It seats each car on a
// lane and on its player's launcher, tells the race its start direction,
// plays the race's lighting intro (scrolling, arch and spot lights, then the
// scene's in-game light from black to white), renders the new-lap portal of
// a track that does not loop, and exposes the anchors the cameras use.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"  // the road's receivers hold colliders
#include "game/framework/enums/GameEnums.h"
#include "game/grid/IVehicleStartLine.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace Engine

namespace Tamsel::Racing {

class RaceStartVisualsHandler;
class StartPieceArchLightsHandler;
class StartPieceOptionalMeshHandler;
class StartPieceScrollingLightsHandler;
class StartPieceSpotLightsHandler;
class VehicleComponent;
class VehicleManager;

class RaceStartTrackPieceComponent : public TRTrackPieceComponent, public IVehicleStartLine {
public:
    /// A player's new-lap portal: the camera that renders it and the anchor
    /// that stands for the car at the start.
    struct NewLapSequenceData {
        GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
        Engine::Ref<Engine::Camera> m_PortalRenderCamera;
        Engine::Ref<Engine::Transform> m_PortalVehicleAnchor;
        static void DescribeFields(Engine::FieldTable<NewLapSequenceData>& f);
    };

    static void DescribeFields(Engine::FieldTable<RaceStartTrackPieceComponent>& f);

    // --- Hooks
    /// The road's set-up; the puzzle-only visual shown in puzzles alone; the
    /// portal cameras off; the look handlers found and set up.
    void Initialize(GridObject* gridObject) override;
    /// Stops the intro and the handlers' tweens and forgets the handlers.
    void CleanUp() override;
    /// The look handlers are looked for once the visual is there.
    void OnGridObjectVisualInitialized(AssetVisual* assetVisual) override;
    /// Finds each look handler kind still unset under `visualRoot` and sets it up.
    void TryGetComponentsFromAssetVisuals(Engine::GameObject* visualRoot);

    // --- Start line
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

    /// Puts the car on its lane (and its race progress's start lane) and its
    /// player's launcher; true when the launcher took it, false when it was
    /// queued, has no launcher, or the piece has no launch visuals. Without
    /// `vehicles` the scene's car manager counts the lanes.
    bool PlaceVehicleAtStartLine(VehicleComponent* vehicle, bool autoLaunch, const VehicleManager* vehicles = nullptr);
    /// The grid loader's spawned car: its hub goes on the start line as above,
    /// launching by itself; false for a grid object that holds no car.
    bool PlaceGridObjectAtStartLine(GridObject* car) override;
    /// The visuals' start-line sequence for that car (nothing without visuals or a car).
    void StartGridObjectStartLineSequence(GridObject* car) override;

    RaceStartVisualsHandler* VisualsHandler() const;
    void SetVisualsHandler(RaceStartVisualsHandler* handler);

    // --- Lighting intro
    /// Lights dark, spot lights off, the in-game light to black; nothing
    /// unless the scrolling, arch and spot lights are all there.
    void PrepareForLightingIntroSequence();
    /// Starts the intro over: scrolling lights, arch lights, then spot lights
    /// and the in-game light (2.41 s with the defaults, white at 2.91 s).
    void StartLightingIntroSequence();
    /// The in-game light to white over m_TurnOnInGameLightDuration.
    void TurnOnInGameLight();
    bool IsLightingIntroPlaying() const { return m_LightingIntroSequence.IsActive(); }

    // --- New-lap portal
    /// The reference car's portal camera renders into `renderTexture`, takes
    /// the reference camera's settings and is placed for progress 0.
    void StartPortalSequence(const std::shared_ptr<Engine::RenderTexture>& renderTexture,
                             Engine::Camera* referenceCamera, VehicleComponent* referenceVehicle);
    /// Moves the portal's car anchor along the start piece's road (progress
    /// clamped to 0..1 between the start and end ratios) and puts the portal
    /// camera where the reference camera stands relative to the car.
    void UpdatePortalCameraTransform(float progressRatio, Engine::Camera* referenceCamera,
                                     VehicleComponent* referenceVehicle);
    /// The portal camera off, rendering nowhere; its transform (null without an entry).
    Engine::Transform* StopPortalSequence(VehicleComponent* referenceVehicle);
    /// Every setting of the reference camera but the portal camera's own
    /// layers, target, place and scale.
    static void UpdatePortalRenderCameraSettings(Engine::Camera* portalCamera, const Engine::Camera* referenceCamera);
    static void UpdatePortalRenderCameraFOV(Engine::Camera* portalCamera, const Engine::Camera* referenceCamera);

    // --- Anchors for cameras and screenshots
    Engine::Transform* ScreenShotAnchor() const { return m_ScreenShotAnchor.get(); }
    Engine::Transform* RaceIntroCameraAnchor() const { return m_RaceIntroCameraAnchor.get(); }
    Engine::Transform* RaceIntroFullBoostCameraAnchor() const { return m_RaceIntroFullBoostCameraAnchor.get(); }
    Engine::Transform* RaceIntroVehicleFrontAnchor() const { return m_RaceIntroVehicleFrontAnchor.get(); }
    Engine::Transform* RaceIntroVehicleFrontLookAt() const { return m_RaceIntroVehicleFrontLookAt.get(); }
    Engine::Transform* PuzzleIntroCameraAnchor() const { return m_PuzzleIntroCameraAnchor.get(); }

    StartPieceScrollingLightsHandler* ScrollingLightsHandler() const { return m_ScrollingLightsHandler.get(); }
    StartPieceArchLightsHandler* ArchLightsHandler() const { return m_ArchLightsHandler.get(); }
    StartPieceSpotLightsHandler* SpotlightsHandler() const { return m_SpotlightsHandler.get(); }
    StartPieceOptionalMeshHandler* OptionalMeshHandler() const { return m_OptionalMeshHandler.get(); }

    // Authored.
    Engine::Ref<Engine::GameObject> m_NonLoopableVisual;  // shown in puzzle scenes only
    Engine::Ref<Engine::Transform> m_ScreenShotAnchor;
    Engine::Ref<Engine::Transform> m_RaceIntroCameraAnchor;
    Engine::Ref<Engine::Transform> m_RaceIntroFullBoostCameraAnchor;
    Engine::Ref<Engine::Transform> m_RaceIntroVehicleFrontAnchor;
    Engine::Ref<Engine::Transform> m_RaceIntroVehicleFrontLookAt;
    Engine::Ref<Engine::Transform> m_PuzzleIntroCameraAnchor;
    float m_LightingIntroStartDelay = 0.01f;       // seconds before the scrolling lights
    float m_ArchLightSequenceStartDelay = 1.75f;   // seconds from them to the arch lights
    float m_SpotLightsSequenceStartDelay = 0.65f;  // seconds from the arch to the spot lights
    float m_TurnOnInGameLightDuration = 0.5f;      // seconds the in-game light takes to white
    float m_PortalSequenceStartRatio = 0.0f;       // portal path ratio at progress 0
    float m_PortalSequenceEndRatio = 0.8f;         // and at progress 1
    std::vector<NewLapSequenceData> m_NewLapSequenceDatas;

private:
    bool HasLightingIntroHandlers() const;

    Engine::Ref<RaceStartVisualsHandler> m_VisualsHandler;
    Engine::Ref<StartPieceScrollingLightsHandler> m_ScrollingLightsHandler;  // found in the visual
    Engine::Ref<StartPieceArchLightsHandler> m_ArchLightsHandler;
    Engine::Ref<StartPieceSpotLightsHandler> m_SpotlightsHandler;
    Engine::Ref<StartPieceOptionalMeshHandler> m_OptionalMeshHandler;
    Engine::Tweening::Sequence m_LightingIntroSequence;  // the running intro
};

}  // namespace Tamsel::Racing

// The race camera of one human player: it owns the player's camera context,
// whose states drive the rig's virtual cameras, and turns its car's state
// changes into camera modes; it gives the player a render layer, a shake
// channel and a viewport (the whole screen in the intro, then an equal
// vertical strip per player), and fronts the player's screen effects: the
// boost, water-type, police-siren, door-impact and white-flash vignettes,
// three screen-space particle effects and the crash effect, over a
// screen-effects camera that is on only while one of them is busy.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/GameEnums.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/WhiteFlashVignettesHandler.h"

namespace Engine {
class Camera;
class Component;
class ParticleSystem;
class Transform;
namespace Rig {
class ImpulseSource;
}
}  // namespace Engine

namespace Tamsel::Racing {

class DoorImpactVignettesHandler;
class IRaceResultBadge;
class IRacingCameraTarget;
class PoliceSirenVignettesHandler;
class RacingCameraContext;
class RaceIntroSkippedGameEvent;
class RacingCameraContextChangeStateEvent;
class RaceIntroSkippedGameEvent;
class RacingCameraState;
class RacingVignettesHandler;
class VehicleCameraAdjustmentsEvent;
class VehicleCameraChangeStateEvent;
class VehicleContextChangeStateEvent;
class WaterVignettesHandler;
class eRacingCameraMode;
namespace Cameras {
class CrashEffect;
}
namespace Rendering {
class CameraProjectionMatrixHandler;
}

class RacingModeCameraController : public BaseCameraController {
public:
// clang-format off
#define RACING_TRACK_EFFECT_VIGNETTE(X)                                                                               \
    X(WATER, 0)                                                                                                       \
    X(LAVA, 1)                                                                                                        \
    X(LIGHTNING, 2) X(MUDDY_WATER, 3) X(DIRTY_WATER, 4) X(PICKUP_EXPLOSION, 5) X(PICKUP_IMPLOSION, 6) X(GAS_WATER, 7) \
        X(UNDER_WATER, 8) X(ENTER_WATER, 9) X(CHEESE, 10) X(NONE, 11)
    // clang-format on
    ENGINE_NESTED_ENUM(eTrackEffectVignette, int, RACING_TRACK_EFFECT_VIGNETTE)

    /// Each player's render layer, by player index.
    static constexpr std::array<std::string_view, 2> CAMERA_LAYERS{"RaceCam", "RaceCam2"};
    /// Each player's shake channel, by player index.
    static constexpr std::array<int, 2> SHAKE_LAYERS{1, 2};
    static constexpr Engine::Rect PLAYER_ONE_INTRO_CAMERA_RECT{0.0f, 0.0f, 1.0f, 1.0f};
    /// Off the right edge of the screen: only player one is seen in the intro.
    static constexpr Engine::Rect PLAYER_TWO_INTRO_CAMERA_RECT{1.0f, 0.0f, 0.5f, 1.0f};
    static constexpr Engine::Color DIRTY_DROPLET_COLOR{101 / 255.0f, 154 / 255.0f, 122 / 255.0f, 1.0f};
    static constexpr Engine::Color DIRTY_MIST_COLOR{161 / 255.0f, 214 / 255.0f, 182 / 255.0f, 1.0f};
    static constexpr Engine::Color MUDDY_DROPLET_COLOR{179 / 255.0f, 140 / 255.0f, 107 / 255.0f, 1.0f};
    static constexpr Engine::Color MUDDY_MIST_COLOR{207 / 255.0f, 186 / 255.0f, 157 / 255.0f, 1.0f};
    static constexpr Engine::Color GAS_DROPLET_COLOR{251 / 255.0f, 163 / 255.0f, 89 / 255.0f, 1.0f};
    static constexpr Engine::Color GAS_MIST_COLOR{255 / 255.0f, 192 / 255.0f, 141 / 255.0f, 1.0f};
    static constexpr Engine::Color UNDERWATER_COLOR{57 / 255.0f, 182 / 255.0f, 255 / 255.0f, 1.0f};

    RacingModeCameraController();
    ~RacingModeCameraController() override;

    // Set in the template.
    Engine::Ref<RacingCameraContext> m_RacingCameraContext;
    /// One shake source per player, by player index.
    std::vector<Engine::Ref<Engine::Rig::ImpulseSource>> m_ShakeSources;
    Engine::Ref<Rendering::CameraProjectionMatrixHandler> m_CameraProjectionMatrixHandler;
    Engine::Ref<Cameras::CrashEffect> m_CrashEffect;
    Engine::Ref<RacingVignettesHandler> m_RacingVignettesHandler;
    Engine::Ref<WaterVignettesHandler> m_WaterVignettesHandler;
    Engine::Ref<WaterVignettesHandler> m_MudVignettesHandler;
    Engine::Ref<WaterVignettesHandler> m_CheeseVignettesHandler;
    Engine::Ref<WaterVignettesHandler> _lightningVignettesHandler;
    Engine::Ref<PoliceSirenVignettesHandler> m_PoliceSirenVignettesHandler;
    Engine::Ref<DoorImpactVignettesHandler> m_DoorImpactVignettesHandler;
    Engine::Ref<WhiteFlashVignettesHandler> m_WhiteFlashVignettesHandler;
    /// Draws this player's screen effects over the race view.
    Engine::Ref<Engine::Camera> m_ScreenEffectsCamera;
    /// The end-of-race badge over the car (an IRaceResultBadge), optional.
    Engine::Ref<Engine::Behaviour> m_RaceResultBadge;
    Engine::Ref<Engine::ParticleSystem> m_PickupExplosion;
    Engine::Ref<Engine::ParticleSystem> m_PickupImplosion;
    Engine::Ref<Engine::ParticleSystem> m_EnterWaterSplash;

    // From Initialize ("TotalPlayers", "PlayerIndex", "VehicleComponent").
    int m_NumberOfPlayers = 1;
    int m_PlayerIndex = 0;
    /// The car the camera follows (its car component); the race's lookups compare it.
    Engine::Ref<Engine::Component> m_Vehicle;
    /// The player whose car it follows (player index 0 is PLAYER_ONE).
    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;

    /// "VehicleComponent" is the car (or, from a test, an IRacingCameraTarget).
    void Initialize(const ParameterDictionary& parameters) override;
    void CleanUp() override;
    void UpdateCamera(float deltaTime) override;
    void LateUpdateCamera(float deltaTime) override;
    void ActivateCamera() override;
    void DeactivateCamera() override;

    /// Ignored while the win camera is current; ArgumentException for a mode without a state.
    void SetCameraMode(const eRacingCameraMode& mode);
    RacingCameraState* GetRacingCameraState(const eRacingCameraMode& mode) const;
    bool IsInMarketingMode() const;
    void ResetCameraContextOnInitialize();
    /// Takes the race-end vortex camera.
    void SwitchToVortexRaceEndCamera();

    void ToggleBoostVignettes(bool activated, bool playCircleVignette);
    void SetBoostVignetteIntensity(float intensity);
    void ShowTrackEffectVignette(eTrackEffectVignette vignette);
    void HideTrackEffectVignette(eTrackEffectVignette vignette);
    void ShowPoliceSirenCameraVignette();
    void HidePoliceSirenCameraVignette();
    void ShowDoorImpactCameraVignette();
    void HideDoorImpactCameraVignette();
    void TriggerWhiteFlash(WhiteFlashVignettesHandler::eWhiteFlashType type);
    /// A duration of 0 or less lasts the default time.
    void TriggerCameraShake(Engine::Vector3 velocity, float customDuration);
    void SetCameraFOVMultiplier(float multiplier);
    void SetCameraLookAheadMultiplier(float multiplier);
    void ResetCameraMultipliers();
    void OnRaceRestarted();
    /// The badge's sequence length in seconds; -1 without a badge.
    float ShowRaceResultBadge();
    /// The badge as its interface, or null.
    IRaceResultBadge* RaceResultBadge() const;
    /// Moves the cameras to the portal's reference pose and restarts the camera from there.
    void OnWarpedThroughPortal(const Engine::Transform* referenceCamera);

    static Engine::Rect GetIntroCameraRect(int numPlayers, int playerIndex);
    /// Equal vertical strips, player 0 on the left; a count of 0 or less counts as 1.
    static Engine::Rect GetFinalCameraRect(int numPlayers, int playerIndex);
    void SetCameraRect(Engine::Rect rect);

    /// The car the camera reads (none before Initialize).
    IRacingCameraTarget* Target() const { return m_Target; }
    /// The render layer the player's cameras are on (-1 before Initialize).
    int LayerNumber() const { return m_LayerNumber; }
    int ShakeLayerNumber() const { return m_ShakeLayerNumber; }
    /// Whether the last update found a screen effect busy.
    bool IsScreenEffectsBusy() const { return m_IsScreenEffectsBusy; }

    /// The race camera that follows the car, or none.
    static RacingModeCameraController* GetByVehicle(const Engine::Component* vehicle);
    /// The race camera of the player, or none.
    static RacingModeCameraController* GetByPlayer(GameEnums::ePlayerID playerID);

    static void DescribeFields(Engine::FieldTable<RacingModeCameraController>& fields);

protected:
    void OnDestroy() override;

private:
    void OnVehicleContextChangingState(VehicleContextChangeStateEvent& event);
    void OnVehicleCameraChangeState(VehicleCameraChangeStateEvent& event);
    void OnVehicleCameraAdjustments(VehicleCameraAdjustmentsEvent& event);
    void OnRacingCameraContextChangeState(RacingCameraContextChangeStateEvent& event);
    /// The skipped intro cuts to the camera behind the start.
    void OnRaceIntroSkipped(RaceIntroSkippedGameEvent& event);
    void OnSimulationHitGround();
    void ReleaseGroundHit();
    bool IsOwnCar(const void* vehicle) const;
    bool IsCurrentMode(const eRacingCameraMode& mode) const;
    void RemoveEventHandlers();

    IRacingCameraTarget* m_Target = nullptr;             // the car as the cameras read it
    std::unique_ptr<IRacingCameraTarget> m_OwnedTarget;  // made for a car passed in
    Tamsel::Event<>* m_GroundHitEvent = nullptr;         // where the ground-hit handler was added
    Engine::Ref<Engine::Component> m_GroundHitOwner;     // the car that holds that event
    bool m_GroundHitOwned = false;                       // whether a car holds it (a test target may not)
    int m_LayerNumber = -1;                              // the player's render layer
    int m_ShakeLayerNumber = 0;                          // the player's shake channel
    bool m_IsSubscribed = false;                         // the event handlers are added
    bool m_IsScreenEffectsBusy = false;                  // a screen effect was busy in the last update
};

}  // namespace Tamsel::Racing

// A player's boost button: shows the power-up the car collected (its icon
// flies in with the collect sequence), fills with a scrolling wave, and uses
// the power-up when tapped while the race plays and the car can use it.
// Content moves hidden -> showing -> ready (idle loop, button on, trail
// particles) -> hiding after a use -> hidden.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/SequenceAsset.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/racing/hud/RaceControlWidgets.h"

namespace Engine {
class Animator;
class Director;
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class RacingModeContext;
class VehicleComponent;
class VehicleContext;

class BoostUIController : public Engine::Behaviour, public IBoostUIController, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view BOOST_BUTTON_WAVE_CENTER_NAME = "_WaveCenter";
    /// x: the fill height, z: the wavelength, w: the wave's phase.
    static constexpr std::string_view BOOST_BUTTON_CLIP_HEIGHT_NAME = "_TopWave";
    static constexpr float BOOST_BUTTON_CLIP_HEIGHT_MIN_DEFAULT = -80.0f;
    static constexpr float BOOST_BOTTON_CLIP_HEIGHT_MAX_DEFAULT = 100.0f;
    /// The collect sequence's track the current power-up's animator is bound to.
    static constexpr std::string_view PICKUP_ANIMATION_TRACK = "Animation Track (2)";

    /// The visual of one power-up type.
    struct PickupItemVisualData {
        Engine::Ref<Engine::GameObject> m_VisualObject;
        eVehiclePowerupPickupType m_PickupType = eVehiclePowerupPickupType::NONE;
        /// Active exactly when the type matches.
        void SetActiveStatus(eVehiclePowerupPickupType type) const;
        static void DescribeFields(Engine::FieldTable<PickupItemVisualData>& f);
    };

    // --- Set with the scene
    std::vector<PickupItemVisualData> m_PickupItemVisualDatas;
    Engine::Ref<UI::UIButton> m_BoostUIButton;
    Engine::Ref<Engine::MeshRenderer> m_BoostButtonRenderer;  // the face with the wave shader
    float m_ClipWaveAnimPerWaveDuration = 1.0f;               // seconds per wavelength
    Engine::Ref<Engine::GameObject> m_VisualContainer;
    Engine::Ref<Engine::Transform> m_IdleRotationTransform;
    Engine::Ref<Engine::ParticleSystem> m_CircularTrailParticles;  // while the button is ready
    std::vector<Engine::Ref<Engine::Transform>> m_ScalingVisualTransforms;
    Engine::Ref<Engine::Transform> m_ButtonContainer;
    Engine::Ref<Engine::Director> m_TimelineDirector;
    std::shared_ptr<Engine::SequenceAsset> m_ShowPlayableAsset;
    std::shared_ptr<Engine::SequenceAsset> m_HidePlayableAsset;
    std::shared_ptr<Engine::SequenceAsset> m_IdlePlayableAsset;
    std::shared_ptr<Engine::SequenceAsset> m_PickupShowPlayableAsset;  // collect-and-show
    Engine::Ref<Engine::Transform> m_PickupAnimationAnchor;            // the flying icon
    Engine::Ref<Engine::Transform> m_PickupAnchorStartPosition;        // where it starts
    float m_PickupShowMovementX = 1.0f;  // 0..1 flight progress, animated by the collect sequence
    float m_PickupShowMovementY = 1.0f;
    Engine::Ref<Engine::Animator> m_NitroAnimator;
    Engine::Ref<Engine::Animator> m_OilAnimator;
    Engine::Ref<Engine::Animator> m_RocketAnimator;
    Engine::Ref<Engine::Animator> m_ShieldAnimator;
    Engine::Ref<Engine::Animator> m_ShockwaveAnimator;

    /// The contexts, the button, the face's own material, the director; content hidden.
    void Init(VehicleContext* vehicleContext);
    void CleanUp() override;
    /// The wave scrolled; the icon moved while the collect sequence plays.
    void UpdateUIElements(float deltaTime) override;
    void OnPickupCollected(eVehiclePowerupPickupType pickupType) override;
    void ShowButton();
    void HideButton();
    /// The touch button on only when asked and the car holds a power-up.
    void SetButtonEnable(bool enable);
    void EnableBoost() override;
    void DisableBoost();
    bool IsShown() const override;
    // --- The HUD's boost button.
    void Initialize(VehicleContext* vehicleContext) override { Init(vehicleContext); }
    void Show() override { ShowButton(); }
    void Hide() override { HideButton(); }
    void SetEnabled(bool enabled) override { SetButtonEnable(enabled); }
    void PlayOnboardingHint() override { PlayFtuxBoostHint(); }
    void ShowButtonContent(bool playFullPickupAnimation);
    void HideButtonContent(bool snap);
    void IdleButtonContent();
    void UpdateFillingRatio(float ratio, bool ignoreCurrentScale);
    Engine::Animator* GetCurrentPickupAnimator() const;
    // --- The collect sequence's signals.
    void PlayPickupExplosionParticles();
    void PlayPickupImplosionParticles();
    void PlayPickUpToUISFX();
    void PlayFtuxBoostHint() {}
    /// The collect sequence's markers, named after the three calls above.
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    eVehiclePowerupPickupType CurrentPickupType() const { return m_CurrentPickupType; }
    Engine::Material* BoostButtonMaterial() const { return m_BoostButtonDuplicatedMaterial.get(); }

    static void DescribeFields(Engine::FieldTable<BoostUIController>& f);

protected:
    void OnDestroy() override;

private:
    void OnBoostButtonFire();
    void OnDirectorStopped(Engine::Director* director);
    /// The car's held power-up (NONE without one).
    eVehiclePowerupPickupType HeldPickup() const;
    void SwitchVisuals(eVehiclePowerupPickupType type);
    void Play(const std::shared_ptr<Engine::SequenceAsset>& asset, bool loop);

    Engine::Ref<VehicleComponent> m_Vehicle;                            // the car whose context Init was given
    Engine::Ref<RacingModeContext> m_RacingModeContext;                 // the race
    std::shared_ptr<Engine::Material> m_BoostButtonDuplicatedMaterial;  // the face's own copy
    std::string m_MaterialGroupId;                                      // its duplicator group
    float m_BoostButtonWaveWavelength = 80.0f;                          // from the material
    float m_ShowPickupMovementStartPositionX = 0.0f;                    // the icon's local start
    float m_ShowPickupMovementStartPositionY = 0.0f;
    eVehiclePowerupPickupType m_CurrentPickupType = eVehiclePowerupPickupType::NONE;
    bool m_TimelineWasPlaying = false;  // the director played when the button was hidden
};

}  // namespace Tamsel::Racing

// A platform of the start piece that raises a car into view or lowers it
// away, with a light shaft that fades out once the platform has arrived.
// The car on it stands still (its movement is locked) until the platform
// is up. Its moves are tweens on the stage's time.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

class VehicleComponent;

class StartPieceVehicleElevator : public Engine::Behaviour {
public:
    static constexpr float LIGHT_SHAFT_BLOOM_MAX_ALPHA = 0.26f;
    static constexpr float SHOW_ANIMATION_DURATION = 1.5f;
    static constexpr float HIDE_ANIMATION_DURATION = 1.0f;

    /// Gives the light shaft a private copy of its material.
    void Initialize();
    /// Forgets the car and the listeners, kills the moves, destroys the copy.
    void CleanUp();

    /// The car goes on the platform and is locked; with
    /// `respectVehicleCurrentPosition` the platform's anchor first moves to
    /// where the car stands. Then the car is put on the anchor.
    void AssignVehicle(VehicleComponent* vehicle, bool respectVehicleCurrentPosition);
    /// The car stops and its grid anchor takes the vehicle anchor's position and forward.
    void SyncVehicleTransformToVehicleAnchor();
    /// Up: a snap jumps there at once (no completion); else a 1.5 s move
    /// (ease-out quad), from hidden when `restartAnimation`.
    void Show(bool snap, bool restartAnimation, bool changeStatusFlag);
    /// Down: the mirror of Show, 1 s with an ease-in quad.
    void Hide(bool snap, bool restartAnimation, bool changeStatusFlag);
    /// Raises OnAnimationCompleted, frees a shown car and fades the shaft out.
    void TriggerAnimationCompleteCallback();
    /// Fades the shaft toward the colour over the duration.
    void SetLightShaftColor(Engine::Color newColor, float duration);
    /// Applies the fade's state to the shaft (nothing to apply yet: the shaft keeps its look).
    void SyncLightShaftColor() {}

    VehicleComponent* Vehicle() const;
    bool IsShown() const { return m_IsShown; }
    Engine::Color TargetLightShaftColor() const { return m_TargetLightShaftColor; }
    float LightShaftColorTransitionRatio() const { return m_LightShaftColorTransitionRatio; }
    /// Raised with whether the platform is now shown, at the end of an animated move.
    Tamsel::Event<bool>& OnAnimationCompleted() { return m_OnAnimationCompleted; }

    static void DescribeFields(Engine::FieldTable<StartPieceVehicleElevator>& fields);

    // Authored.
    Engine::Ref<Engine::Transform> m_VehicleAnchor;
    Engine::Ref<Engine::Transform> m_AnimationTransform;
    Engine::Ref<Engine::Transform> m_HideAnchor;
    Engine::Ref<Engine::Transform> m_ShowAnchor;
    Engine::Ref<Engine::Renderer> m_LightShaftRenderer;
    float m_DisableLightShaftColorDuration = 1.0f;  // seconds the shaft fades out
    Engine::Color m_TargetLightShaftColor = Engine::Color::white;

protected:
    void OnDestroy() override;

private:
    void MoveTo(Engine::Transform* target, float duration, Engine::Tweening::Ease ease);

    bool m_IsShown = false;
    float m_LightShaftColorTransitionRatio = 0.0f;     // 0..1 along the running fade
    Engine::Ref<VehicleComponent> m_VehicleComponent;  // the car on the platform
    Tamsel::Event<bool> m_OnAnimationCompleted;
    Engine::Tweening::Sequence m_AnimationSequence;
    Engine::Tweening::Tween m_LightShaftColorTweener;
    std::shared_ptr<Engine::Material> m_DuplicatedLightShaftMaterial;  // owned copy
    std::shared_ptr<Engine::Material> m_LightShaftSharedMaterial;      // the original, put back at clean-up
};

}  // namespace Tamsel::Racing

// The car body's flips, spins and wobbles: any number of degrees per axis on
// three nested anchors over a set time with an ease, ending exactly on the
// target angles and reporting once when done.
#pragma once

#include "engine/Event.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"
#include "game/vehicles/IVehicleStuntController.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"

namespace Tamsel::Racing {

class VehicleStuntController : public BaseVehicleVisualController, public IVehicleStuntController {
public:
    static constexpr float FULL_CIRCLE_DEGREES = 360.0f;

    /// A relative stunt: turns by the angles from where the body is now.
    void DoStunt(Engine::Vector3 eulerAngleDegrees, float duration, Engine::Tweening::Ease easeType) override;
    /// An absolute stunt to the final angles, with each axis's additional angles (whole turns;
    /// NaN for none) added as full circles.
    void AnimateToEulerAngle(Engine::Vector3 finalEulerAngles, float duration, Engine::Vector3 additionalAngles,
                             Engine::Tweening::Ease easeType, bool capAngles) override;
    bool IsVehicleUpright() const override;

    void UpdateStunt(float deltaTime);
    /// Settles on the current angles (capped when asked); a stunt in progress reports done on
    /// the next update.
    void ResetCurrentVariables(bool capAngles);
    void ResetToInitialState();
    void CleanUp() { m_OnStuntDone.Clear(); }

    /// Each angle's remainder into [0, 360).
    static Engine::Vector3 CapEulerAngleVector(Engine::Vector3 inputVector);
    /// The difference when it is non-zero and of the first value's sign (0 counts as positive), else 0.
    static float SubstractValueWithSign(float originalValue, float valueToSubstract);

    bool InStunt() const { return m_InStunt; }
    Engine::Vector3 TargetLocalEulerAngles() const { return m_TargetLocalEulerAngles; }
    Engine::Vector3 CurrentLocalEulerAngles() const { return m_CurrentLocalEulerAngles; }
    Engine::Transform* AnimationXTransform() const;
    Engine::Transform* AnimationYTransform() const;
    Engine::Transform* AnimationZTransform() const;
    /// Raised once when a stunt ends; a handler is held once.
    Tamsel::Event<>& OnStuntDone() { return m_OnStuntDone; }

private:
    void ApplyCurrentLocalEulerAngles();

    bool m_InStunt = false;
    Engine::Vector3 m_LocalEulerAngleDegreesToDo;
    Engine::Vector3 m_InitialLocalEulerAngleDegreesToDo;
    float m_TimeCounter = 0.0f;
    float m_AnimationDuration = 0.0f;
    float m_CurrentTimeRatio = 0.0f;
    Engine::Vector3 m_TargetLocalEulerAngles;
    Engine::Vector3 m_CurrentLocalEulerAngles;
    Engine::Tweening::Ease m_CurrentEaseType = Engine::Tweening::Ease::Linear;
    Tamsel::Event<> m_OnStuntDone;
};

}  // namespace Tamsel::Racing

// A scene's own specular light rig: its light sources publish their globals
// every frame, the sky cube map can be published as "_SkyCube", and the
// rig's anchor sways about its vertical axis between its minimum and
// maximum angles (a full sweep over the animation's duration).
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Cubemap;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class SpecularLightSource;

class SpecularLightHandler : public Engine::Behaviour {
public:
    /// The anchor's angles, the sky cube and the sway.
    void Initialize();
    void UpdateSkyBox();
    /// To the maximum angles over half the duration, then LoopAnimate.
    virtual void Animate();
    /// Back and forth between the maximum and minimum angles, for ever.
    virtual void LoopAnimate();
    void CleanUp() { m_AnimationTween.Kill(); }

    void AddLightSource(SpecularLightSource* source) { m_LightSpecularLightSources.emplace_back(source); }
    void SetAnimationAnchor(Engine::Transform* anchor);
    void SetSkyBox(std::shared_ptr<Engine::Cubemap> skyBox, bool update);

    static void DescribeFields(Engine::FieldTable<SpecularLightHandler>& fields);

protected:
    void Awake() override { Initialize(); }
    void Update() override;
    void OnDestroy() override { CleanUp(); }

private:
    /// A linear turn of the anchor (local rotation, shortest way) to the angles.
    Engine::Tweening::Tween RotateAnchor(Engine::Vector3 eulers, float duration);

    std::vector<Engine::Ref<SpecularLightSource>> m_LightSpecularLightSources;
    bool m_UpdateSkyBox = false;
    std::shared_ptr<Engine::Cubemap> m_SkyBox;
    bool m_AnimateLights = true;
    Engine::Ref<Engine::Transform> m_AnimationAnchor;
    float m_AnimationDuration = 5.0f;  // seconds of a full sweep
    float m_MinAngle = -15.0f;         // degrees about the vertical axis
    float m_MaxAngle = 15.0f;
    Engine::Tweening::Tween m_AnimationTween;
    Engine::Vector3 m_MaxEulers;
    Engine::Vector3 m_MinEulers;
    Engine::Vector3 m_IntitalEulers;  // the anchor's local angles at initialisation
};

}  // namespace Tamsel::Racing

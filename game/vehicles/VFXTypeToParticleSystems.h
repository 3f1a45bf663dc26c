// One kind of effect of a car (its eVFXType) and the particle systems that
// show it: each effect's template is copied onto named parts of the car's
// visual (the four tyres, say), with a trail per part, and may take the
// car's colour from its colour ramp; screen-space parts are placed in front
// of the UI camera where the car appears on screen. Two variants give their
// particles private material copies, or a start speed that follows the
// car's speed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/enums/GameEnums.h"
#include "game/rendering/ScalableParticleSystem.h"

namespace Engine {
class Material;
}

namespace Tamsel::Racing {

class VehicleComponent;

/// One effect's template and the parts of the car it is copied onto.
class ParticleSystemToTransform {
public:
    /// Colours the template, resolves the named parts and copies the template (and trail) onto
    /// each of them.
    void Initialize(VehicleComponent* vehicleComponent);
    /// Plays every copy (giving a system that is not alive the duration first) and shows the trails.
    void Play(std::optional<float> duration);
    /// Stops every copy (a one-shot effect left to die out keeps playing its particles) and
    /// hides the trails; the effect counts as stopped either way.
    void Stop(Engine::ParticleSystemStopBehavior stopBehavior);
    void SetSystemIntensity(float intensity);
    /// Lifetime, and a size relative to the engine-size override when there is one.
    void SetParticleProperties(float particleSize, float particleDuration);
    void SetSystemSpeed(float speed);
    /// Destroys the copies (the template stays) and the trail copies.
    void CleanUp();

    bool IsPlaying() const { return m_IsPlaying; }
    const std::vector<Engine::ParticleSystem*>& CurrentParticleSystems() const { return m_CurrentParticleSystems; }
    const std::vector<Engine::TrailRenderer*>& InstantiatedTrails() const { return m_InstantiatedTrails; }

    static void DescribeFields(Engine::FieldTable<ParticleSystemToTransform>& fields);

    bool m_IsParticlesColorCoded = false;
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    Engine::Ref<ScalableParticleSystem> m_ScalableParticleSystem;
    Engine::Vector3 m_LocalOffset;
    bool m_IsOneShotEffect = false;
    bool m_ClearOnStop = false;
    bool m_IsLocalHiearchyScale = false;
    bool m_AlwaysPlay = false;
    bool m_IsTrailColorCoded = false;
    Engine::Ref<Engine::TrailRenderer> m_TrailRenderer;
    std::vector<std::string> m_TransformNames;
    std::vector<Engine::Ref<Engine::Transform>> m_Transforms;
    float m_DefaultEngineSizeOverride = -1.0f;

private:
    /// The copies, or the template alone when there are none.
    template <typename F>
    void ForEachSystem(F&& action);
    void SetTrailsEnabled(bool enabled);

    float m_InitialParticleSize = 1.0f;
    bool m_IsPlaying = false;
    std::vector<Engine::ParticleSystem*> m_CurrentParticleSystems;
    std::vector<Engine::TrailRenderer*> m_InstantiatedTrails;
};

/// A part of an effect shown on the UI camera where the car appears on screen.
class GUISpaceParticle {
public:
    void Initialize(VehicleComponent* vehicle);
    void Play(VehicleComponent* vehicle);
    void Stop(Engine::ParticleSystemStopBehavior stopBehaviour);
    /// Follows the car while its particles live (when asked to).
    void UpdateParticlePosition(VehicleComponent* vehicle);
    bool IsPlaying() const;
    void CleanUp() { m_GameCam = nullptr; }

    /// In front of the UI camera at the car's screen point, `m_Depth` of the way from its near
    /// to its far plane; nothing without a camera that sees the car.
    void SetPosition(VehicleComponent* vehicle);

    static void DescribeFields(Engine::FieldTable<GUISpaceParticle>& fields);

    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    float m_Depth = 1.0f;
    bool m_UpdatePosition = false;
    Engine::Ref<Engine::Camera> m_GameCam;

private:
    static Engine::Camera* FindGameCamera(const VehicleComponent* vehicle);
};

class VFXTypeToParticleSystems : public Engine::Behaviour {
public:
    using eVFXType = GameEnums::eVFXType;

    virtual void Initialize(VehicleComponent* vehicleComponent);
    virtual void CleanUp();
    /// Screen-space parts follow the car.
    virtual void UpdateSystem(float deltaTime, float currentVehicleSpeed);

    /// Plays every effect and screen-space part; colourized systems take the colour's red,
    /// green and blue (each keeps its alpha).
    void PlayParticles(Engine::Color particleColour = Engine::Color(0, 0, 0, 0),
                       std::optional<float> duration = std::nullopt);
    void StopParticles(bool clearEmittedParticles);
    /// Stops everything when anything plays, else plays it all.
    void ToggleParticles();
    void SetParticlesIntensity(float intensity);
    bool IsPlaying() const;
    void SetParticleProperties(int effectIndex, float particleSize, float particleDuration);

    eVFXType VFXType() const { return m_VFXType; }

    static void DescribeFields(Engine::FieldTable<VFXTypeToParticleSystems>& fields);

    eVFXType m_VFXType = eVFXType::NONE;
    std::vector<ParticleSystemToTransform> m_Effects;
    std::vector<GUISpaceParticle> m_GUIEffects;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ColourizedParticles;

protected:
    VehicleComponent* m_VehicleComponent = nullptr;
};

/// Its particles draw with this car's own copies of their materials, so colouring them
/// leaves other cars alone.
class SkinDependentVFXTypeToParticleSystems : public VFXTypeToParticleSystems {
public:
    void Initialize(VehicleComponent* vehicleComponent) override;
    void CleanUp() override;

    const std::vector<std::shared_ptr<Engine::Material>>& DuplicatedMaterials() const { return m_DuplicatedMaterials; }

    static void DescribeFields(Engine::FieldTable<SkinDependentVFXTypeToParticleSystems>& fields);

    std::vector<Engine::Ref<Engine::ParticleSystem>> m_SkinDependentParticles;

private:
    std::vector<std::shared_ptr<Engine::Material>> m_DuplicatedMaterials;
};

/// Its particles' start speed runs from the minimum to the maximum with the car's speed.
class SpeedAffectedVFXTypeToParticleSystems : public VFXTypeToParticleSystems {
public:
    void UpdateSystem(float deltaTime, float currentVehicleSpeed) override;

    static void DescribeFields(Engine::FieldTable<SpeedAffectedVFXTypeToParticleSystems>& fields);

    float m_MinParticleSpeed = 0.0f;
    float m_MaxParticleSpeed = 0.0f;
    float m_MaxCarSpeed = 3.5f;
};

}  // namespace Tamsel::Racing

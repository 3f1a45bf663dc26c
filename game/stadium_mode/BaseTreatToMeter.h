// A collected thing's flight to the score meter: when triggered, the object
// leaves the 3D scene for the interface camera's space at the same screen
// spot and apparent orientation, grows by the interface scale, moves to the
// "UI" layer with its trail on, and flies along one of its paths to the
// meter; what happens on arrival, which cameras and which target are the
// subclass's.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/animation/PathLerp.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace Engine {
class Camera;
class ParticleSystem;
class TrailRenderer;
class Transform;
}  // namespace Engine

namespace RXN::WorldObjects {

class BaseTreatToMeter : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    static constexpr float WORLD_TO_UI_SCALE = 100.0f;

    virtual Engine::TrailRenderer* TrailRenderer() const = 0;
    virtual Engine::ParticleSystem* TrailParticles() const = 0;
    virtual Engine::Transform* ToMove() const = 0;
    virtual float WorldToUIScale() const { return WORLD_TO_UI_SCALE; }
    virtual void OnTreatReachedMeter() = 0;
    virtual Engine::Camera* GetMainCamera() const = 0;
    virtual Engine::Vector3 GetTreatTarget() const = 0;
    virtual void OnPostTrigger() {}
    virtual void PlaySFX();
    /// The transform the path ends on (none: the fixed end point).
    virtual Engine::Transform* UITarget() const { return nullptr; }

    std::vector<KOVA::Utilities::PathLerp>& PathsToMeter() { return m_PathsToMeter; }
    std::vector<std::shared_ptr<Engine::AudioClip>>& TreatToMeterSFX() { return m_TreatToMeterSFX; }
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    /// The path in flight (null before a flight, or when there was no path).
    const KOVA::Utilities::PathLerp* CurrentPath() const { return m_CurrentPath; }

    void ActivateBehavior() override;
    void TriggerBehavior() override;
    void UpdateBehaviour(float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<BaseTreatToMeter>& fields);

protected:
    /// Lets go of the path in flight.
    void CleanUpPath();

    bool m_TriggerOnActivate = true;
    std::vector<KOVA::Utilities::PathLerp> m_PathsToMeter;                 // candidate flight paths
    std::vector<std::shared_ptr<Engine::AudioClip>> m_TreatToMeterSFX;     // candidate sounds
    std::vector<std::shared_ptr<Engine::AudioClip>> m_AudioClipOverrides;  // used instead when set
    KOVA::Utilities::PathLerp* m_CurrentPath = nullptr;                    // one of m_PathsToMeter
};

}  // namespace RXN::WorldObjects

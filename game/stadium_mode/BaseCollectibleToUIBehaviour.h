// A collectible that flies to the stadium's score meter: it converts from
// the sandbox's main camera (or its own), aims at the context's treat point
// (the world origin outside the stadium), and on arrival hides itself and
// ends its world object's state, as set.
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/stadium_mode/BaseTreatToMeter.h"

namespace RXN::WorldObjects {

class BaseCollectibleToUIBehaviour : public BaseTreatToMeter {
public:
    Engine::TrailRenderer* TrailRenderer() const override { return m_TrailRenderer.get(); }
    Engine::ParticleSystem* TrailParticles() const override { return m_TrailParticles.get(); }
    /// Stores the trail particles and switches their node off until a flight.
    void SetCurrentTrailParticles(Engine::ParticleSystem* particles);
    Engine::Transform* ToMove() const override { return m_ToMove.get(); }
    float WorldToUIScale() const override { return m_CollectibleToUIScale; }
    void OnTreatReachedMeter() override;
    Engine::Camera* GetMainCamera() const override;
    Engine::Vector3 GetTreatTarget() const override;

    void SetTrailRenderer(Engine::TrailRenderer* trail) { m_TrailRenderer = trail; }
    void SetToMove(Engine::Transform* toMove) { m_ToMove = toMove; }
    void SetOverrideCamera(Engine::Camera* camera) { m_OverrideCamera = camera; }
    void SetCollectibleToUIScale(float scale) { m_CollectibleToUIScale = scale; }
    void SetHideToMoveOnMeter(bool value) { m_HideToMoveOnMeter = value; }
    void SetEndStateOnTreatReachedMeter(bool value) { m_EndStateOnTreatReachedMeter = value; }
    void SetTriggerOnSameState(bool value) { m_TriggerOnSameState = value; }
    /// Raised after each trigger with this behaviour.
    Tamsel::Event<BaseCollectibleToUIBehaviour*>& OnCollected() { return m_OnCollected; }

    void TriggerBehavior() override;

    static void DescribeFields(Engine::FieldTable<BaseCollectibleToUIBehaviour>& fields);

private:
    float m_CollectibleToUIScale = 30.0f;
    Engine::Ref<Engine::TrailRenderer> m_TrailRenderer;
    Engine::Ref<Engine::ParticleSystem> m_TrailParticles;
    Engine::Ref<Engine::Transform> m_ToMove;
    Engine::Ref<Engine::Camera> m_OverrideCamera;
    bool m_HideToMoveOnMeter = false;
    bool m_EndStateOnTreatReachedMeter = true;
    bool m_TriggerOnSameState = false;  // end the state only while this behaviour's state is current
    Tamsel::Event<BaseCollectibleToUIBehaviour*> m_OnCollected;
};

}  // namespace RXN::WorldObjects

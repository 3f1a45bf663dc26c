// Resizes a transform of a world object (the object itself, or another one)
// when its state begins: from its own scale or a set one, to a target
// transform's local scale or a set one. A resize cut short by the end of its
// state stays where it was. On arrival the state may end.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/animation/ScaleLerp.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class ScaleToBehaviour : public WorldObjectBehavior {
public:
    Utilities::ScaleLerp& ScalePath() { return m_ScalePath; }

    // Scene data set by code (tests and tools).
    void SetStartingScale(Engine::Vector3 scale) {
        m_OverrideStartScale = true;
        m_StartingScale = scale;
    }
    void SetEndScale(Engine::Vector3 scale) { m_EndScale = scale; }
    void SetScaleToTransform(Engine::Transform* target) { m_ScaleToTransform = target; }
    void SetEndStateOnDone(bool value) { m_EndStateOnDone = value; }
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    void SetScaleWorldObject(bool value) { m_ScaleWorldObject = value; }
    void SetOverrideTransformToScale(Engine::Transform* item) { m_OverrideTransformToScale = item; }

    void ActivateBehavior() override;
    void CleanUp() override;
    void TriggerBehavior() override;
    void UpdateBehaviour(float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<ScaleToBehaviour>& fields);

private:
    Utilities::ScaleLerp m_ScalePath;
    bool m_OverrideStartScale = false;
    Engine::Vector3 m_StartingScale = Engine::Vector3::one;
    Engine::Vector3 m_EndScale = Engine::Vector3::one;
    Engine::Ref<Engine::Transform> m_ScaleToTransform;
    bool m_EndStateOnDone = false;
    bool m_TriggerOnActivate = true;
    bool m_ScaleWorldObject = true;
    Engine::Ref<Engine::Transform> m_OverrideTransformToScale;
};

}  // namespace KOVA::WorldObjects

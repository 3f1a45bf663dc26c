// A stadium spotlight beside the road: it sweeps its beam up and back down,
// three seconds each way, for as long as the prop stands.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/tracks/props/PropsAnimation.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class SpotlightAnimation : public PropsAnimation {
public:
    static constexpr Engine::Vector3 SPOTLIGHT_ROTATION{80.0f, 0.0f, 0.0f};
    static constexpr float SPOTLIGHT_ROTATION_DURATION = 3.0f;

    static void DescribeFields(Engine::FieldTable<SpotlightAnimation>& fields);

    void CleanUp() override;
    /// Turns by SPOTLIGHT_ROTATION over 3 s and back over 3 s, endlessly.
    void PlayAnimation() override;
    void KillTween();

    void SetRotatingTransform(Engine::Transform* transform) { m_Transform = transform; }
    bool IsSweeping() const;

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Transform> m_Transform;
    Engine::Tweening::Sequence m_RotationSequence;
};

}  // namespace Tamsel::Racing

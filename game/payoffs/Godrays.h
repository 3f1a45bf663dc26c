// Rotating light rays behind a reward: anchors that turn at their own
// rotations per minute, forever, with their sprites faded together.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3Int.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Transform;
}
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class Godrays : public Engine::Behaviour {
public:
    /// One turning anchor and the sprites under it.
    struct sRotationAnchor {
        Engine::Ref<Engine::Transform> m_Anchor;
        Engine::Vector3Int m_RotationsPerMinute{0, 0, 0};  // whole turns a minute about x, y and z
        std::vector<Engine::Ref<Sprites::TamselSprite>> m_Sprites;
        float m_AlphaMultiplier = 1.0f;  // the sprites' alpha is this times SetAlpha's

        static void DescribeFields(Engine::FieldTable<sRotationAnchor>& f);
    };

    static constexpr float ROTATION_DURATION = 60.0f;  // one minute of turning, looped

    // Set in the scene.
    bool m_InitializeOnStart = true;
    std::vector<sRotationAnchor> m_RotationAnchors;

    /// Builds the looping rotation (dropping any previous one), then full alpha.
    void Initialize();
    /// Every sprite's alpha becomes its anchor's multiplier times `alpha`.
    void SetAlpha(float alpha);
    /// Stops the rotation.
    void Cleanup();
    /// Each anchor collects the sprites under it (an editing step).
    void GatherSprites();

    bool IsRotating() const { return m_RotationSequence.IsActive(); }

    static void DescribeFields(Engine::FieldTable<Godrays>& f);

protected:
    void Start() override;
    void OnDestroy() override { Cleanup(); }

private:
    Engine::Tweening::Sequence m_RotationSequence;  // every anchor's turn, looping forever
};

}  // namespace Tamsel::Racing

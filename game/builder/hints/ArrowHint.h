// A stand-alone arrow sprite that fades in and slides between two points and
// back for as long as it plays (in-out sine), for the scenes and tutorials
// that place one.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Transform;
}
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class ArrowHint : public Engine::Behaviour {
public:
    static constexpr float FADE_IN_DURATION = 0.5f;

    void PlayHint(Engine::Vector3 startPosition, Engine::Vector3 endPosition, float arrowMovementDuration);
    void StopHint();

    static void DescribeFields(Engine::FieldTable<ArrowHint>& fields);

private:
    Engine::Ref<Sprites::TamselSprite> m_TamselSprite;
    Engine::Ref<Engine::Transform> m_VisualContainer;
    Engine::Tweening::Tween m_FadeTween;
    Engine::Tweening::Tween m_MoveTween;
};

}  // namespace Tamsel::Racing

// The explosion that plays when a track is deleted from a menu: touches are
// off for the length of the explosion's first default clip while its
// particles and sequence play and a special sprite keeps its colour.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "framework/core/utilities/Timer.h"

namespace Engine {
class Director;
class ParticleSystem;
}  // namespace Engine
namespace Tamsel::Animations {
class TamselAnimator;
}
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class MainMenuDeleteTrackAnimationHandler : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Animations::TamselAnimator> m_ExplosionAnimation;
    Engine::Ref<Sprites::TamselSprite> m_SpecialChangeColourSprite;
    Engine::Ref<Engine::Director> m_Timeline;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_Particles;
    Engine::Color m_SpecialSpriteColour{1.0f, 1.0f, 1.0f, 1.0f};

    /// Touches off, the explosion, its particles and its sequence on.
    void PlayDeleteAnimation();
    /// Everything off again and touches back on.
    void OnAnimationEnd();

    bool IsPlaying() const { return m_Timer.IsStarted(); }

    static void DescribeFields(Engine::FieldTable<MainMenuDeleteTrackAnimationHandler>& f);

protected:
    void Update() override;
    void OnDestroy() override { m_Timer.OnDone = nullptr; }

private:
    ::Tamsel::Utilities::Timer m_Timer{0.0f};
};

}  // namespace Tamsel::Racing
